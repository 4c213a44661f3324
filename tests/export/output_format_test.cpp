// Which format a file's name asks for: its ending in either case, and no format
// for a name without one of the endings, however close.

#include "export/output_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

// Two table-driven tests walk constexpr arrays of expected answers. The first gives each name to
// OutputFormatOfName and compares the optional it returns with the row's, so a refused name is
// simply an expected std::nullopt. The second asks both VectorFormatOf and MeshFormatOf about each
// format, so a row also fixes which writer the format must not reach. Nothing here enumerates
// TOutputFormat, so a new format is covered only once it has rows in both tables.
struct TNamedFormat {
    std::string_view Name;
    std::optional<TOutputFormat> Format;
};

constexpr TNamedFormat kNames[] = {
    {"surface.png", TOutputFormat::Png},
    {"SURFACE.PNG", TOutputFormat::Png},
    {"frames/frame_001.Png", TOutputFormat::Png},
    {".png", TOutputFormat::Png},  // the ending alone: a hidden file, still a PNG
    {"surface.ppm", TOutputFormat::Ppm},
    {"surface.PPM", TOutputFormat::Ppm},
    {"turn.gif", TOutputFormat::Gif},
    {"turn.GiF", TOutputFormat::Gif},
    {"surface.svg", TOutputFormat::Svg},
    {"surface.SVG", TOutputFormat::Svg},
    {"surface.pdf", TOutputFormat::Pdf},
    {"surface.Pdf", TOutputFormat::Pdf},
    {"mesh.obj", TOutputFormat::Obj},
    {"MESH.OBJ", TOutputFormat::Obj},
    {"mesh.stl", TOutputFormat::Stl},
    {"mesh.sTL", TOutputFormat::Stl},
    {"mesh.ply", TOutputFormat::Ply},
    {"mesh.PLY", TOutputFormat::Ply},
    {"a.stl.png", TOutputFormat::Png},  // the last ending decides
    {"", std::nullopt},
    {"surface", std::nullopt},
    {"-", std::nullopt},  // standard output is the tool's word, not a name's
    {"surfacepng", std::nullopt},
    {"surface.jpg", std::nullopt},
    {"surface.jpeg", std::nullopt},
    {"surface.bmp", std::nullopt},
    {"surface.pngx", std::nullopt},
    {"surface.svgz", std::nullopt},
    {"surface.png.txt", std::nullopt},
    {"surface.png ", std::nullopt},
    {"pictures.png/surface", std::nullopt},
    {"surface.pn", std::nullopt},
    {"surface.\xc3\xa9png", std::nullopt},
};

TEST(OutputFormatTest, NameAsksForItsEndingsFormatInEitherCase)
{
    for (const TNamedFormat& named : kNames) {
        // EXPECT_EQ lets the loop go on after a mismatch, and several rows expect the same format,
        // so the trace is what ties a failure to its name.
        SCOPED_TRACE(named.Name);
        EXPECT_EQ(OutputFormatOfName(named.Name), named.Format);
    }
}

struct TFormatKinds {
    TOutputFormat Format;
    // No row sets both optionals: Svg has only Vector, Obj only Mesh, and Png, Ppm and Gif have
    // neither.
    std::optional<TVectorFormat> Vector;
    std::optional<TMeshFormat> Mesh;
};

constexpr TFormatKinds kKinds[] = {
    {TOutputFormat::Png, std::nullopt, std::nullopt},       {TOutputFormat::Ppm, std::nullopt, std::nullopt},
    {TOutputFormat::Gif, std::nullopt, std::nullopt},       {TOutputFormat::Svg, TVectorFormat::Svg, std::nullopt},
    {TOutputFormat::Pdf, TVectorFormat::Pdf, std::nullopt}, {TOutputFormat::Obj, std::nullopt, TMeshFormat::Obj},
    {TOutputFormat::Stl, std::nullopt, TMeshFormat::Stl},   {TOutputFormat::Ply, std::nullopt, TMeshFormat::Ply},
};

TEST(OutputFormatTest, EachFormatGoesToItsOwnWriterOrNone)
{
    for (const TFormatKinds& kinds : kKinds) {
        // The trace shows the enumerator's number, not its name.
        SCOPED_TRACE(static_cast<int>(kinds.Format));
        EXPECT_EQ(VectorFormatOf(kinds.Format), kinds.Vector);
        EXPECT_EQ(MeshFormatOf(kinds.Format), kinds.Mesh);
    }
}

}  // namespace
