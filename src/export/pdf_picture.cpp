#include "export/pdf_picture.h"

#include "export/facet_outline.h"
#include "export/page_number.h"

#include <libdeflate.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// About the bytes one facet's drawing takes, to size the text once.
constexpr std::size_t kBytesPerFacet = 200;

// Level 0 keeps the page's drawing as it is, in deflate's stored blocks: the PDF
// is then written within twice the time of the PNG (about 460 KB for the default
// surface). Level 1 packs the drawing, mostly digits, to a fifth (about 90 KB) but
// takes about two and a half times the PNG's time; one number to change.
constexpr int kCompressionLevel = 0;

// Each colour byte b as the fraction b / 255 in the fewest digits that read back
// to it: a viewer multiplying by 255 gets b again. Made once, as a facet takes six.
const std::array<std::string, 256>& ColourFractions()
{
    static const std::array<std::string, 256> fractions = [] {
        std::array<std::string, 256> made;
        for (std::size_t b = 0; b < made.size(); ++b)
            AppendPageNumber(made[b], static_cast<double>(b) / 255.0);
        return made;
    }();
    return fractions;
}

void AppendColour(std::string& text, const TRgb& colour, const char* operation)
{
    const std::array<std::string, 256>& fractions = ColourFractions();
    for (const std::uint8_t part : {colour.Red, colour.Green, colour.Blue}) {
        text += fractions[part];
        text += ' ';
    }
    text += operation;
    text += '\n';
}

void AppendPoint(std::string& text, const TPixelPoint& point, const char* operation)
{
    AppendPageNumber(text, point.x);
    text += ' ';
    AppendPageNumber(text, point.y);
    text += operation;
}

// The axes' lines in their colour, each a pixel wide between its ends' pixel centres.
void AppendLines(std::string& text, const std::vector<TAxesLine>& lines)
{
    if (lines.empty())
        return;
    AppendColour(text, kAxesColour, "RG");
    for (const TAxesLine& line : lines) {
        AppendPoint(text, {line.From.x + 0.5, line.From.y + 0.5}, " m ");
        AppendPoint(text, {line.To.x + 0.5, line.To.y + 0.5}, " l S\n");
    }
}

// A label's width in the standard Helvetica, thousandths of its em: the few
// characters labels hold, the rest as wide as a digit.
int HelveticaWidth(const std::string& label)
{
    int width = 0;
    for (const char c : label)
        width += c == '.' ? 278 : c == '-' ? 333 : (c == 'x' || c == 'y' || c == 'z') ? 500 : 556;
    return width;
}

// The axes' labels as text in the standard font F1, centred across on the baseline
// the raster's labels stand on. The text matrix turns the glyphs upright again in
// the page's y-downwards space.
void AppendLabels(std::string& text, const TAxesLayout& axes)
{
    if (axes.Labels.empty())
        return;
    AppendColour(text, kAxesColour, "rg");
    text += "BT /F1 " + std::to_string(axes.LabelSize) + " Tf\n";
    for (const TAxesLabel& label : axes.Labels) {
        const double width = HelveticaWidth(label.Text) * axes.LabelSize / 1000.0;
        text += "1 0 0 -1 ";
        AppendPoint(text,
                    {label.Centre.x + 0.5 - width / 2, label.Centre.y + kLabelBaselineDrop * axes.LabelSize + 0.5},
                    " Tm (");
        text += label.Text + ") Tj\n";  // digits, signs and letters: nothing to escape
    }
    text += "ET\n";
}

// The page's drawing. The page's origin is its lower left corner with y upwards;
// the first matrix turns it into the frame buffer's, y downwards from the top.
std::string PageDrawing(const TPaintedScene& scene)
{
    std::string text;
    text.reserve(256 + kBytesPerFacet * scene.Facets.size());
    text += "1 0 0 -1 0 " + std::to_string(scene.Height) + " cm\n";
    AppendColour(text, scene.Background, "rg");
    text += "0 0 " + std::to_string(scene.Width) + " " + std::to_string(scene.Height) + " re f\n";
    // Each facet is stroked in its own colour besides being filled: the half pixel
    // outside its edge hides the thin seam an anti-aliasing viewer leaves between
    // neighbours, and it widens the facet as the raster's outline pixels widen a
    // triangle. B fills under the non-zero rule, then strokes.
    text += "1 w 1 j\n";
    AppendLines(text, scene.Axes.Far);
    for (const TTracedFacet& facet : scene.Facets) {
        const TFacetOutline outline = OutlineOfFacet(facet);
        if (outline.Count == 0)
            continue;
        AppendColour(text, facet.Colour, "rg");
        AppendColour(text, facet.Colour, "RG");
        for (int o = 0; o < outline.Count; ++o) {
            for (int c = 0; c < outline.Corners[o]; ++c)
                AppendPoint(text, outline.Point[o][c], c == 0 ? " m " : " l ");
            text += "h ";
        }
        text += "B\n";
    }
    AppendLines(text, scene.Axes.Near);
    AppendLabels(text, scene.Axes);
    return text;
}

using TCompressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;

// text in the zlib format PDF's FlateDecode reads; false when no compressor.
bool Deflate(const std::string& text, std::string& deflated)
{
    const TCompressor compressor(libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
    if (!compressor)
        return false;
    deflated.resize(libdeflate_zlib_compress_bound(compressor.get(), text.size()));
    const std::size_t size =
        libdeflate_zlib_compress(compressor.get(), text.data(), text.size(), deflated.data(), deflated.size());
    deflated.resize(size);
    return size != 0;
}

}  // namespace

bool WritePdfPicture(const TPaintedScene& scene, std::string& bytes, std::string& error)
{
    std::string drawing;
    if (!Deflate(PageDrawing(scene), drawing)) {
        error = "cannot compress the page";
        return false;
    }
    bytes.clear();
    bytes.reserve(drawing.size() + 1024);
    bytes += "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";  // the second line marks the file as binary
    // A page with labels has a fifth object, the standard font they are set in.
    const bool labelled = !scene.Axes.Labels.empty();
    std::vector<std::size_t> offsets(labelled ? 5 : 4);
    const auto object = [&](int number, const std::string& body) {
        offsets[static_cast<std::size_t>(number - 1)] = bytes.size();
        bytes += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(scene.Width) + " " +
                  std::to_string(scene.Height) + "] /Resources << " + (labelled ? "/Font << /F1 5 0 R >> " : "") +
                  ">> /Contents 4 0 R >>");
    offsets[3] = bytes.size();  // the page's drawing, appended without a copy of its own
    bytes += "4 0 obj\n<< /Length " + std::to_string(drawing.size()) + " /Filter /FlateDecode >>\nstream\n";
    bytes += drawing;
    bytes += "\nendstream\nendobj\n";
    if (labelled)
        object(5, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const std::size_t table = bytes.size();
    const std::string objects = std::to_string(offsets.size() + 1);
    bytes += "xref\n0 " + objects + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        bytes += entry;
    }
    bytes += "trailer\n<< /Size " + objects + " /Root 1 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return true;
}
