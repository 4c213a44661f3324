#pragma once
// A mesh as the files modelling programs and slicers read: OBJ and PLY as text,
// every coordinate with 17 significant digits so that it reads back to the same
// double; STL binary, its coordinates float32 as its format has them.

#include "export/surface_mesh.h"

#include <optional>
#include <string>
#include <string_view>

enum class TMeshFormat { Obj, Stl, Ply };

// The mesh format a file name asks for by its ending (".obj", ".stl", ".ply",
// either case); nullopt for any other name.
std::optional<TMeshFormat> MeshFormatOfName(std::string_view path);

// The mesh as a file of the format. name: the object's name (OBJ's "o" line) and
// the first words of the STL header and the PLY comment; units: what a coordinate
// measures, said in the same places ("world units", "millimetres").
std::string MeshFileBytes(const TSurfaceMesh& mesh, TMeshFormat format, std::string_view name, std::string_view units);
