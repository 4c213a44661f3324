/*
 * Turns a path into a format by a table of endings, then narrows that format to the vector or mesh
 * kind its writer takes. The two narrowing functions exclude each other: Obj gives a mesh format
 * and no vector one, while Png, Ppm and Gif give neither.
 */
#include "export/output_format.h"

#include "files/file_ending.h"

namespace {

struct TFormatEnding {
    TOutputFormat Format;
    std::string_view Ending;  // lower case, with its dot
};

constexpr TFormatEnding kEndings[] = {
    {TOutputFormat::Png, ".png"}, {TOutputFormat::Ppm, ".ppm"}, {TOutputFormat::Gif, ".gif"},
    {TOutputFormat::Svg, ".svg"}, {TOutputFormat::Pdf, ".pdf"}, {TOutputFormat::Obj, ".obj"},
    {TOutputFormat::Stl, ".stl"}, {TOutputFormat::Ply, ".ply"},
};

}  // namespace

std::optional<TOutputFormat> OutputFormatOfName(std::string_view path)
{
    // No ending here is the tail of another, so the table's order does not matter.
    for (const TFormatEnding& named : kEndings)
        if (HasEnding(path, named.Ending))
            return named.Format;
    return std::nullopt;
}

std::optional<TVectorFormat> VectorFormatOf(TOutputFormat format)
{
    switch (format) {
    case TOutputFormat::Svg:
        return TVectorFormat::Svg;
    case TOutputFormat::Pdf:
        return TVectorFormat::Pdf;
    default:
        return std::nullopt;
    }
}

std::optional<TMeshFormat> MeshFormatOf(TOutputFormat format)
{
    switch (format) {
    case TOutputFormat::Obj:
        return TMeshFormat::Obj;
    case TOutputFormat::Stl:
        return TMeshFormat::Stl;
    case TOutputFormat::Ply:
        return TMeshFormat::Ply;
    default:
        return std::nullopt;
    }
}
