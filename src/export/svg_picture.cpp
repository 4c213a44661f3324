#include "export/svg_picture.h"

#include "export/facet_outline.h"
#include "export/page_number.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

// About the bytes one facet's path takes, to size the text once.
constexpr std::size_t kBytesPerFacet = 200;

void AppendColour(std::string& text, const TRgb& colour)
{
    constexpr char kHexDigits[] = "0123456789abcdef";
    text += '#';
    for (const std::uint8_t part : {colour.Red, colour.Green, colour.Blue}) {
        text += kHexDigits[part >> 4];
        text += kHexDigits[part & 15];
    }
}

void AppendPath(std::string& text, const TFacetOutline& outline)
{
    for (int o = 0; o < outline.Count; ++o)
        for (int c = 0; c < outline.Corners[o]; ++c) {
            text += c == 0 ? 'M' : 'L';
            AppendPageNumber(text, outline.Point[o][c].x);
            text += ' ';
            AppendPageNumber(text, outline.Point[o][c].y);
            if (c + 1 == outline.Corners[o])
                text += 'Z';
        }
}

// The axes' lines, each a pixel wide between its ends' pixel centres.
void AppendLines(std::string& text, const std::vector<TAxesLine>& lines)
{
    if (lines.empty())
        return;
    text += "<g stroke=\"";
    AppendColour(text, kAxesColour);
    text += "\" stroke-width=\"1\" stroke-linecap=\"square\" fill=\"none\">\n";
    for (const TAxesLine& line : lines) {
        text += "<path d=\"M";
        AppendPageNumber(text, line.From.x + 0.5);
        text += ' ';
        AppendPageNumber(text, line.From.y + 0.5);
        text += 'L';
        AppendPageNumber(text, line.To.x + 0.5);
        text += ' ';
        AppendPageNumber(text, line.To.y + 0.5);
        text += "\"/>\n";
    }
    text += "</g>\n";
}

// The axes' labels as text, centred across, on the baseline the raster's labels
// stand on.
void AppendLabels(std::string& text, const TAxesLayout& axes)
{
    if (axes.Labels.empty())
        return;
    text += "<g fill=\"";
    AppendColour(text, kAxesColour);
    text += "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" + std::to_string(axes.LabelSize) +
            "\" text-anchor=\"middle\" shape-rendering=\"auto\">\n";
    for (const TAxesLabel& label : axes.Labels) {
        text += "<text x=\"";
        AppendPageNumber(text, label.Centre.x + 0.5);
        text += "\" y=\"";
        AppendPageNumber(text, label.Centre.y + kLabelBaselineDrop * axes.LabelSize + 0.5);
        text += "\">" + label.Text + "</text>\n";  // digits, signs and letters: nothing to escape
    }
    text += "</g>\n";
}

}  // namespace

void WriteSvgPicture(const TPaintedScene& scene, std::string& bytes)
{
    bytes.clear();
    bytes.reserve(512 + kBytesPerFacet * scene.Facets.size());
    const std::string width = std::to_string(scene.Width);
    const std::string height = std::to_string(scene.Height);
    // crispEdges asks viewers to fill without anti-aliasing: each pixel then takes
    // the colour of the last facet over its centre, as the frame buffer does, and
    // no facet's edge is blended with what lies behind it. Zoomed or printed, the
    // edges stay exact shapes.
    bytes +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "shape-rendering=\"crispEdges\" width=\"" +
        width + "px\" height=\"" + height + "px\" viewBox=\"0 0 " + width + " " + height + "\">\n<rect width=\"" +
        width + "\" height=\"" + height + "\" fill=\"";
    AppendColour(bytes, scene.Background);
    // Each facet is stroked in its own colour besides being filled: the half pixel
    // outside its edge hides the thin seam an anti-aliasing viewer leaves between
    // neighbours, and it widens the facet as the raster's outline pixels widen a
    // triangle.
    bytes += "\"/>\n";
    AppendLines(bytes, scene.Axes.Far);
    bytes += "<g stroke-width=\"1\" stroke-linejoin=\"round\" fill-rule=\"nonzero\">\n";
    for (const TTracedFacet& facet : scene.Facets) {
        const TFacetOutline outline = OutlineOfFacet(facet);
        if (outline.Count == 0)
            continue;
        bytes += "<path fill=\"";
        AppendColour(bytes, facet.Colour);
        bytes += "\" stroke=\"";
        AppendColour(bytes, facet.Colour);
        bytes += "\" d=\"";
        AppendPath(bytes, outline);
        bytes += "\"/>\n";
    }
    bytes += "</g>\n";
    AppendLines(bytes, scene.Axes.Near);
    AppendLabels(bytes, scene.Axes);
    bytes += "</svg>\n";
}
