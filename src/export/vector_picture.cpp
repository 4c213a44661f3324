#include "export/vector_picture.h"

#include "export/file_ending.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

namespace {

// Where facets meet, each is stroked in its own colour with this width (pixels)
// besides being filled: the half pixel outside its edge hides the thin seam an
// anti-aliasing viewer leaves between neighbours, and it widens the facet as the
// raster's outline pixels widen a triangle.
constexpr double kEdgeStrokeWidth = 1.0;

// Pixel k covers positions k - 0.5 .. k + 0.5; on the page it is the square k .. k + 1.
constexpr double kPixelCentre = 0.5;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void SetColour(cairo_t* cairo, const TRgb& colour)
{
    cairo_set_source_rgb(cairo, colour.Red / 255.0, colour.Green / 255.0, colour.Blue / 255.0);
}

// Twice the signed area of the triangle a b c on the page.
double TwiceArea(const TPixelPoint& a, const TPixelPoint& b, const TPixelPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

void Trace(cairo_t* cairo, std::initializer_list<const TPixelPoint*> corners)
{
    bool first = true;
    for (const TPixelPoint* corner : corners) {
        const double x = corner->x + kPixelCentre;
        const double y = corner->y + kPixelCentre;
        if (first)
            cairo_move_to(cairo, x, y);
        else
            cairo_line_to(cairo, x, y);
        first = false;
    }
    cairo_close_path(cairo);
}

// The facet's filled triangles as one path. Both filled and turning the same way
// (or one flat), they make the quadrilateral V0 V1 V2 V3; turning opposite ways
// (folded in the picture), the second is traced backwards so that the two do not
// cancel where they overlap under the non-zero rule.
void TraceFacet(cairo_t* cairo, const TTracedFacet& facet)
{
    const TPixelPoint* V = facet.Corner;
    if (facet.Filled[0] && facet.Filled[1]) {
        if (TwiceArea(V[0], V[1], V[2]) * TwiceArea(V[2], V[3], V[0]) >= 0) {
            Trace(cairo, {&V[0], &V[1], &V[2], &V[3]});
        } else {
            Trace(cairo, {&V[0], &V[1], &V[2]});
            Trace(cairo, {&V[0], &V[3], &V[2]});
        }
    } else if (facet.Filled[0]) {
        Trace(cairo, {&V[0], &V[1], &V[2]});
    } else {
        Trace(cairo, {&V[2], &V[3], &V[0]});
    }
}

void DrawScene(cairo_t* cairo, const TPaintedScene& scene)
{
    SetColour(cairo, scene.Background);
    cairo_rectangle(cairo, 0, 0, scene.Width, scene.Height);
    cairo_fill(cairo);
    cairo_set_line_width(cairo, kEdgeStrokeWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
    for (const TTracedFacet& facet : scene.Facets) {
        if (!facet.Filled[0] && !facet.Filled[1])
            continue;  // the raster skips both triangles too
        TraceFacet(cairo, facet);
        SetColour(cairo, facet.Colour);
        cairo_fill_preserve(cairo);
        cairo_stroke(cairo);
    }
}

using TSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using TContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

TSurface MakeSurface(const TPaintedScene& scene, TVectorFormat format, std::string& bytes)
{
    if (format == TVectorFormat::Pdf)
        return {cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, scene.Width, scene.Height),
                cairo_surface_destroy};
    TSurface surface(cairo_svg_surface_create_for_stream(AppendBytes, &bytes, scene.Width, scene.Height),
                     cairo_surface_destroy);
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);  // one unit a pixel
    return surface;
}

// Asks SVG viewers to fill without anti-aliasing, which cairo cannot say: each
// pixel then takes the colour of the last facet over its centre, as the frame
// buffer does, and no facet's edge is blended with what lies behind it. Zoomed
// or printed, the edges stay exact shapes.
void AskForCrispEdges(std::string& svg)
{
    const std::size_t root = svg.find("<svg ");
    if (root != std::string::npos)
        svg.insert(root + 5, "shape-rendering=\"crispEdges\" ");
}

}  // namespace

std::optional<TVectorFormat> VectorFormatOfName(std::string_view path)
{
    if (HasEnding(path, ".svg"))
        return TVectorFormat::Svg;
    if (HasEnding(path, ".pdf"))
        return TVectorFormat::Pdf;
    return std::nullopt;
}

bool DrawVectorPicture(const TPaintedScene& scene, TVectorFormat format, std::string& bytes, std::string& error)
{
    bytes.clear();
    TSurface surface = MakeSurface(scene, format, bytes);
    {
        TContext cairo(cairo_create(surface.get()), cairo_destroy);
        DrawScene(cairo.get(), scene);
        if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) {
            error = cairo_status_to_string(cairo_status(cairo.get()));
            return false;
        }
    }
    cairo_surface_finish(surface.get());  // the document's end reaches bytes here
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    surface.reset();
    if (format == TVectorFormat::Svg)
        AskForCrispEdges(bytes);
    return true;
}
