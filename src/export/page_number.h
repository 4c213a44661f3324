#pragma once
// Numbers as the vector pictures write them.

#include <string>

// Appends value in plain decimal notation (no exponent, which PDF does not read),
// the fewest digits that read back to the same double; "0" for a value that is
// not finite.
void AppendPageNumber(std::string& text, double value);
