#pragma once
// A file of the export commands, written whole or not at all as it is made: the
// program's and the tool's exports hand their bytes over the same way.

#include "export/mesh_files.h"

#include <functional>
#include <string>

// Writes path as files/atomic_file.h does, its bytes handed over piece by piece by
// write, which returns false once a piece was not taken. False with error set to
// WriteFailure's sentence, nothing left. Throws RenderStopped, leaving nothing, when
// a stop is asked before a piece or before the file is put in place.
bool WriteFileInPieces(const std::string& path, const std::function<bool(const TBytesTaker&)>& write,
                       std::string& error);
