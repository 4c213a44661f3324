#pragma once
// Memory about to be written all over, made ready in one request: a fresh page's
// first touch is a trap into the system, and a table read before it is written
// (a memo's first lookups) traps twice. One call instead of hundreds of traps.

#include <cstddef>

// Asks the system to give the whole pages within [begin, begin + bytes) their
// memory now, as writes would; the contents are unchanged. Does nothing where
// the system cannot (older kernels), as the pages then come on first touch.
void PrepareForWriting(void* begin, std::size_t bytes);
