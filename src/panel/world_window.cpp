#include "panel/world_window.h"

#include "numbers/float_fault.h"
#include "numbers/text_to_real.h"
#include "panel/edit_text.h"
#include "panel/fault_guard.h"
#include "panel/panel_reading.h"
#include "panel/panel_render.h"
#include "panel/typed_number.h"
#include "render/bitmap.h"
#include "render/surface_render.h"
#include "render/view3d.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A window edge may stray this far from where it was asked, in pixels: the
// texts stay short, the point under the pointer stays under it.
constexpr long double kEdgePixels = 0.25L;
// A panned edge may stray this far from where the pointer took it, in pixels: the
// picture follows the pointer to a tenth of a pixel, the window keeps its size to
// a fifth.
constexpr long double kPanPixels = 0.1L;
// The window drawn may differ from the one asked by this share of its size
// (the top edge's two decimals, the six-byte rounding) before the hand stops.
constexpr long double kSizeShare = 0.01L;
// The eye distance may stray this share from the one asked: a short text.
constexpr long double kDistShare = 0.005L;
// The wheel stops the eye this many times the surface's reach from the origin: the
// distance's short text stays outside it.
constexpr long double kEyeMargin = 1.05L;
// A wheel turn of more notches than this reads as this many.
constexpr double kMostNotches = 100;

// The world window as a render holds it.
struct THeldView {
    long double X1 = 0;
    long double X2 = 0;
    long double Y1 = 0;
    long double Y2 = 0;
    long double Width() const { return X2 - X1; }
    long double Height() const { return Y2 - Y1; }
};

// What a render holds after ReadPanel and SetWindow on texts; nullopt when
// either would fault.
std::optional<THeldView> DrawnView(const TPanelTexts& texts)
{
    TBitmap frame;
    frame.SetWidth(kViewWidth);
    frame.SetHeight(kViewHeight);
    return UnlessFault([&] {
        TView3D view(frame);
        TSurfaceInputs reading;
        ReadPanel(texts, view, reading);
        view.SetWindow(view.X1, view.X2, view.Y1, view.Y2);
        return THeldView{view.X1, view.X2, view.Y1, view.Y2};
    });
}

bool AsAsked(long double size, long double asked) { return std::fabs(size - asked) <= kSizeShare * std::fabs(asked); }

// texts with the window's left, right and bottom edges, and the top edge SetY2
// derives from them; nullopt unless it draws without a fault at width asked
// and at the height SetY2 asked for.
std::optional<TPanelTexts> WithWindow(TPanelTexts texts, std::string x1, std::string x2, std::string y1,
                                      long double askedWidth, int clientWidth, int clientHeight)
{
    texts.X1 = std::move(x1);
    texts.X2 = std::move(x2);
    texts.Y1 = std::move(y1);
    TBitmap noFrame;
    TView3D scratch(noFrame);
    const std::optional<std::string> top =
        UnlessFault([&] { return SetY2(texts, clientHeight, clientWidth, scratch); });
    if (!top)
        return std::nullopt;
    texts.Y2 = *top;
    const std::optional<THeldView> drawn = DrawnView(texts);
    if (!drawn)
        return std::nullopt;
    const long double askedHeight = static_cast<long double>(clientHeight) * drawn->Width() / clientWidth;
    if (!AsAsked(drawn->Width(), askedWidth) || !AsAsked(drawn->Height(), askedHeight))
        return std::nullopt;
    return texts;
}

// The factor a wheel turn of notches scales a size by; 1 for no notches.
long double ScaleOfNotches(double notches)
{
    if (!std::isfinite(notches))
        return 1;
    return powl(kZoomPerNotch, -std::fmax(-kMostNotches, std::fmin(notches, kMostNotches)));
}

// The farthest any corner drawn from texts (the surface and the axis rod) lies from
// the origin; nullopt when sampling them faults.
std::optional<long double> SurfaceReach(const TPanelTexts& texts)
{
    std::vector<TFacet> facets(kFacetCapacity);
    return UnlessFault([&] {
        TBitmap frame;
        frame.SetWidth(kViewWidth);
        frame.SetHeight(kViewHeight);
        TView3D view(frame);
        TSurfaceInputs inputs;
        ReadPanel(texts, view, inputs);
        TFormulaVariables variables;
        const TRenderReport report = SampleSurface(view, variables, inputs, facets);
        long double reach = 0;
        for (int i = 0; i < report.FacetCount; ++i)
            for (const TVector3& corner : facets[i].Vertex)
                reach = std::fmax(reach, sqrtl(static_cast<long double>(corner.x) * corner.x +
                                               static_cast<long double>(corner.y) * corner.y +
                                               static_cast<long double>(corner.z) * corner.z));
        return reach;
    });
}

}  // namespace

std::optional<TPanelTexts> ZoomedWindow(const TPanelTexts& texts, double notches, TPicturePoint at, int clientWidth,
                                        int clientHeight)
{
    const long double scale = ScaleOfNotches(notches);
    const std::optional<THeldView> held = DrawnView(texts);
    if (scale == 1 || !held || !std::isfinite(at.X) || !std::isfinite(at.Y))
        return std::nullopt;
    // The world point under the pointer stays there (plane units, v upward).
    const long double u = held->X1 + at.X * held->Width() / kViewWidth;
    const long double v = held->Y2 - at.Y * held->Height() / kViewHeight;
    const long double width = held->Width() * scale;
    const long double tolerance = kEdgePixels * std::fabs(width) / kViewWidth;
    const long double x1 = u - (u - held->X1) * scale;
    const long double x2 = u + (held->X2 - u) * scale;
    const long double y1 = v - (v - held->Y1) * scale;
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1))
        return std::nullopt;
    return WithWindow(texts, TextNear(x1, tolerance), TextNear(x2, tolerance), TextNear(y1, tolerance), width,
                      clientWidth, clientHeight);
}

std::optional<TPanelTexts> PannedWindow(const TPanelTexts& atPress, double dx, double dy, int clientWidth,
                                        int clientHeight)
{
    const std::optional<THeldView> held = DrawnView(atPress);
    if (!held || !std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;
    // Each edge the shortest text near where the pointer took it: the sum of an
    // edge and a short shift is seldom short itself (24.05000000002).
    const long double pixelWidth = held->Width() / kViewWidth;
    const long double pixelHeight = held->Height() / kViewHeight;
    const long double x1 = held->X1 - dx * pixelWidth;
    const long double x2 = held->X2 - dx * pixelWidth;
    const long double y1 = held->Y1 + dy * pixelHeight;
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1))
        return std::nullopt;
    const long double toleranceX = kPanPixels * std::fabs(pixelWidth);
    const long double toleranceY = kPanPixels * std::fabs(pixelHeight);
    return WithWindow(atPress, TextNear(x1, toleranceX), TextNear(x2, toleranceX), TextNear(y1, toleranceY),
                      held->Width(), clientWidth, clientHeight);
}

std::optional<TPanelTexts> MovedEye(const TPanelTexts& texts, double notches)
{
    const long double scale = ScaleOfNotches(notches);
    const std::optional<double> held = UnlessFault([&] { return TextToDouble(EditLatin1Text(texts.Dist)); });
    if (scale == 1 || !held || *held == 0)
        return std::nullopt;
    long double dist = *held * scale;
    if (scale < 1) {
        // Nearer, but never into the surface: the eye stops outside the sphere about
        // the origin that holds every corner drawn.
        const long double nearest = kEyeMargin * SurfaceReach(texts).value_or(0);
        if (std::fabs(*held) <= nearest)
            return std::nullopt;
        if (std::fabs(dist) < nearest)
            dist = std::copysign(nearest, dist);
    }
    TPanelTexts moved = texts;
    moved.Dist = TextNear(dist, kDistShare * std::fabs(dist));
    if (!UnlessFault([&] { return TextToDouble(moved.Dist); }))
        return std::nullopt;
    return moved;
}
