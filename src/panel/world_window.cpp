#include "panel/world_window.h"

#include "numbers/float_fault.h"
#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "panel/edit_text.h"
#include "panel/fault_guard.h"
#include "panel/panel_reading.h"
#include "panel/panel_render.h"
#include "panel/typed_number.h"
#include "render/bitmap.h"
#include "render/surface_render.h"
#include "render/view3d.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// A window edge may stray this far from where it was asked, in pixels: the
// texts stay short, the point under the pointer stays under it.
constexpr long double kEdgePixels = 0.25L;
// The window drawn may differ from the one asked by this share of its size
// (the top edge's two decimals, the six-byte rounding) before the hand stops.
constexpr long double kSizeShare = 0.01L;
// The eye distance may stray this share from the one asked: a short text.
constexpr long double kDistShare = 0.005L;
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
    // One short shift for both edges, so the window keeps its size.
    const long double pixelWidth = held->Width() / kViewWidth;
    const long double pixelHeight = held->Height() / kViewHeight;
    const auto edges = UnlessFault([&] {
        const long double shiftX = TextToReal(TextNear(-dx * pixelWidth, kEdgePixels * std::fabs(pixelWidth)));
        const long double shiftY = TextToReal(TextNear(dy * pixelHeight, kEdgePixels * std::fabs(pixelHeight)));
        return std::array<std::string, 3>{LimitText(RoundToSixByteReal(held->X1 + shiftX)),
                                          LimitText(RoundToSixByteReal(held->X2 + shiftX)),
                                          LimitText(RoundToSixByteReal(held->Y1 + shiftY))};
    });
    if (!edges)
        return std::nullopt;
    const auto& [x1, x2, y1] = *edges;
    return WithWindow(atPress, x1, x2, y1, held->Width(), clientWidth, clientHeight);
}

std::optional<TPanelTexts> MovedEye(const TPanelTexts& texts, double notches)
{
    const long double scale = ScaleOfNotches(notches);
    const std::optional<double> held = UnlessFault([&] { return TextToDouble(EditLatin1Text(texts.Dist)); });
    if (scale == 1 || !held || *held == 0)
        return std::nullopt;
    const long double dist = *held * scale;
    TPanelTexts moved = texts;
    moved.Dist = TextNear(dist, kDistShare * std::fabs(dist));
    if (!UnlessFault([&] { return TextToDouble(moved.Dist); }))
        return std::nullopt;
    return moved;
}
