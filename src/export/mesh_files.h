#pragma once
// A mesh as the files modelling programs and slicers read: OBJ and PLY as text,
// every coordinate with 17 significant digits so that it reads back to the same
// double; STL binary, its coordinates float32 as its format has them.

#include "export/output_format.h"
#include "export/surface_mesh.h"

#include <functional>
#include <string>
#include <string_view>

// Takes the next piece of a file's bytes; false when it cannot (a write failed).
using TBytesTaker = std::function<bool(std::string_view piece)>;

// The mesh as a file of the format, handed to take piece by piece in order, a few
// hundred kilobytes at a time: a mesh of millions of numbers needs no buffer of its
// whole file. name: the object's name (OBJ's "o" line) and the first words of the
// STL header and the PLY comment; units: what a coordinate measures, said in the same
// places ("world units", "millimetres"). False once take has refused a piece; no
// piece is offered after that.
bool WriteMeshFile(const TSurfaceMesh& mesh, TMeshFormat format, std::string_view name, std::string_view units,
                   const TBytesTaker& take);

// The mesh as a file of the format, whole, as WriteMeshFile gives it.
std::string MeshFileBytes(const TSurfaceMesh& mesh, TMeshFormat format, std::string_view name, std::string_view units);
