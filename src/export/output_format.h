#pragma once
// The kinds of file a surface is written as, and which one a file's name asks for.
// The name is read once, where it is given (the tool's -o, a save dialog's answer),
// and the format is handed on to whoever writes: no writer reads the name again.
// The program's other raster pictures (JPEG, BMP, ...) are not among them: Qt's
// writers take those by the types the save dialog offers.

#include <optional>
#include <string_view>

enum class TOutputFormat { Png, Ppm, Gif, Svg, Pdf, Obj, Stl, Ply };

// The vector pictures' formats, as their writers take them.
enum class TVectorFormat { Svg, Pdf };

// The meshes' formats, as their writers take them.
enum class TMeshFormat { Obj, Stl, Ply };

// The format path asks for by its ending (".png", ".PLY": either case); nullopt
// for a name with none of the endings, or with none at all.
std::optional<TOutputFormat> OutputFormatOfName(std::string_view path);

// The vector picture format is; nullopt when it is none.
std::optional<TVectorFormat> VectorFormatOf(TOutputFormat format);

// The mesh format is; nullopt when it is none.
std::optional<TMeshFormat> MeshFormatOf(TOutputFormat format);
