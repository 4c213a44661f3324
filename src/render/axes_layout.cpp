#include "render/axes_layout.h"

#include "render/fault_flags_kept.h"
#include "render/round_ticks.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Sizes in pixels of a 600-pixel picture; a larger picture scales them with it, so
// the axes take the same share of any size.
constexpr double kReferenceSide = 600;
constexpr double kLabelSize = 12;    // the labels' em
constexpr double kTickLength = 5;    // a tick, outward from its edge
constexpr double kLabelGap = 14;     // a tick's label centre, outward from its edge
constexpr double kNameGap = 26;      // an axis name's centre, outward from its edge
constexpr double kTriadMargin = 44;  // the triad's origin from the left and bottom edges
constexpr double kTriadLength = 32;  // an axis of the triad seen across the picture
constexpr double kTriadNameGap = 9;  // an axis name beyond its tip

constexpr const char* kAxisNames[3] = {"x", "y", "z"};

struct TVec2 {
    double x = 0;
    double y = 0;
};

TVec2 Plus(TVec2 a, TVec2 b) { return {a.x + b.x, a.y + b.y}; }
TVec2 Times(TVec2 a, double k) { return {a.x * k, a.y * k}; }
TVec2 Towards(TVec2 from, TVec2 to) { return {to.x - from.x, to.y - from.y}; }

// a scaled to length 1; nothing when it has no direction.
std::optional<TVec2> Unit(TVec2 a)
{
    const double length = std::hypot(a.x, a.y);
    if (!(length > 1e-9) || !std::isfinite(length))
        return std::nullopt;
    return TVec2{a.x / length, a.y / length};
}

double Dot3(const TVector3& a, const TVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
TVector3 Between(const TVector3& a, const TVector3& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

double Coordinate(const TVector3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
void SetCoordinate(TVector3& p, int axis, double value) { (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value; }

// The view's central projection in plain doubles, without its fault tests: the
// axes may reach behind the eye, where the surface's projection would fault.
class TAxesCamera {
public:
    explicit TAxesCamera(const TView3D& view)
        : view_(view),
          eyeAlong_(Dot3(view.Eye, view.ViewDir)),
          nearest_(1e-6 * std::max(1.0, std::abs(eyeAlong_))),
          width_(view.Frame().Width()),
          height_(view.Frame().Height())
    {
    }

    // How far in front of the eye p lies along the line of sight.
    double Depth(const TVector3& p) const { return eyeAlong_ - Dot3(p, view_.ViewDir); }

    // The pixel position of p, which must lie in front of the eye.
    TVec2 Pixel(const TVector3& p) const
    {
        const double t = eyeAlong_ / Depth(p);  // along the ray from the eye through p
        const TVector3 q = Between(view_.Eye, p, t);
        const double u = q.x * view_.ProjMatrix[0][0] + q.y * view_.ProjMatrix[1][0] + q.z * view_.ProjMatrix[2][0];
        const double v = q.x * view_.ProjMatrix[0][1] + q.y * view_.ProjMatrix[1][1] + q.z * view_.ProjMatrix[2][1];
        return {view_.ScaleX * u + view_.OffsetX, view_.OffsetY - view_.ScaleY * v};
    }

    // The world segment a b as pixels, cut where it passes behind the eye and at the
    // frame buffer's edges; nothing when no part of it is seen.
    std::optional<TAxesLine> Segment(TVector3 a, TVector3 b) const
    {
        const double da = Depth(a);
        const double db = Depth(b);
        if (!(da >= nearest_) && !(db >= nearest_))
            return std::nullopt;
        if (!(da >= nearest_))
            a = Between(b, a, (db - nearest_) / (db - da));
        else if (!(db >= nearest_))
            b = Between(a, b, (da - nearest_) / (da - db));
        return Clipped(Pixel(a), Pixel(b));
    }

    // The pixel segment p q cut to the frame buffer (Liang and Barsky's clipping).
    std::optional<TAxesLine> Clipped(TVec2 p, TVec2 q) const
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y))
            return std::nullopt;
        const TVec2 d = Towards(p, q);
        double enter = 0;
        double leave = 1;
        const double toEdge[4][2] = {{-d.x, p.x}, {d.x, width_ - 1 - p.x}, {-d.y, p.y}, {d.y, height_ - 1 - p.y}};
        for (const auto& [along, room] : toEdge) {
            if (along == 0) {
                if (room < 0)
                    return std::nullopt;
                continue;
            }
            const double t = room / along;
            if (along < 0)
                enter = std::max(enter, t);
            else
                leave = std::min(leave, t);
        }
        if (enter > leave)
            return std::nullopt;
        const TVec2 from = Plus(p, Times(d, enter));
        const TVec2 to = Plus(p, Times(d, leave));
        return TAxesLine{{from.x, from.y}, {to.x, to.y}};
    }

    // Whether pixel position p lies on the frame buffer.
    bool Shows(TVec2 p) const { return p.x >= 0 && p.x <= width_ - 1 && p.y >= 0 && p.y <= height_ - 1; }

private:
    const TView3D& view_;
    double eyeAlong_;  // the eye's distance from the projection plane
    double nearest_;   // points nearer the eye than this are cut away
    int width_;
    int height_;
};

void AddLine(std::vector<TAxesLine>& lines, const std::optional<TAxesLine>& line)
{
    if (line)
        lines.push_back(*line);
}

void AddLabel(TAxesLayout& layout, const TAxesCamera& camera, std::string text, TVec2 centre)
{
    if (camera.Shows(centre))
        layout.Labels.push_back({std::move(text), {centre.x, centre.y}});
}

// The box: its corner k has the high end of axis a where bit a of k is set.
void LayOutBox(TAxesLayout& layout, const TAxesCamera& camera, const TView3D& view, const TSurfaceBounds& bounds,
               double scale)
{
    TRoundTicks ticks[3];
    double low[3];
    double high[3];
    for (int a = 0; a < 3; ++a) {
        ticks[a] = RoundTicks(bounds.Low[a], bounds.High[a]);
        if (ticks[a].Count == 0)
            return;
        low[a] = TickValue(ticks[a], 0);
        high[a] = TickValue(ticks[a], ticks[a].Count - 1);
    }
    TVector3 corner[8];
    for (int k = 0; k < 8; ++k)
        for (int a = 0; a < 3; ++a)
            SetCoordinate(corner[k], a, (k >> a & 1) != 0 ? high[a] : low[a]);
    int nearest = 0;
    double nearestDistance = INFINITY;
    for (int k = 0; k < 8; ++k) {
        const double distance =
            std::hypot(corner[k].x - view.Eye.x, corner[k].y - view.Eye.y, corner[k].z - view.Eye.z);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = k;
        }
    }
    for (int k = 0; k < 8; ++k)
        for (int a = 0; a < 3; ++a)
            if ((k >> a & 1) == 0) {
                const int other = k | 1 << a;
                const bool near = k == nearest || other == nearest;
                AddLine(near ? layout.Near : layout.Far, camera.Segment(corner[k], corner[other]));
            }
    // Ticks, labels and names on the three near edges, pointing away from the box's
    // middle on the picture.
    const TVector3 middle = Between(corner[0], corner[7], 0.5);
    if (!(camera.Depth(middle) > 0))
        return;
    const TVec2 middlePixel = camera.Pixel(middle);
    for (int a = 0; a < 3; ++a) {
        const TVector3 start = corner[nearest];
        TVector3 end = start;
        SetCoordinate(end, a, Coordinate(start, a) == low[a] ? high[a] : low[a]);
        if (!(camera.Depth(start) > 0) || !(camera.Depth(end) > 0))
            continue;
        const TVec2 startPixel = camera.Pixel(start);
        const TVec2 endPixel = camera.Pixel(end);
        const std::optional<TVec2> along = Unit(Towards(startPixel, endPixel));
        std::optional<TVec2> outward = Unit(Towards(middlePixel, Times(Plus(startPixel, endPixel), 0.5)));
        if (!outward && along)
            outward = TVec2{along->y, -along->x};
        if (!outward)
            continue;
        // The three edges meet at the near corner: its own ticks go unlabelled there,
        // where three labels would cover each other.
        for (int i = 0; i < ticks[a].Count; ++i) {
            TVector3 point = start;
            SetCoordinate(point, a, TickValue(ticks[a], i));
            const TVec2 pixel = camera.Pixel(point);
            AddLine(layout.Near, camera.Clipped(pixel, Plus(pixel, Times(*outward, kTickLength * scale))));
            if (Coordinate(point, a) != Coordinate(start, a))
                AddLabel(layout, camera, TickLabel(ticks[a], i), Plus(pixel, Times(*outward, kLabelGap * scale)));
        }
        // The axis's name halfway between the two middle ticks, beyond their labels.
        TVector3 between = start;
        const int middleTick = (ticks[a].Count - 1) / 2;
        SetCoordinate(between, a, (TickValue(ticks[a], middleTick) + TickValue(ticks[a], middleTick + 1)) / 2);
        AddLabel(layout, camera, kAxisNames[a], Plus(camera.Pixel(between), Times(*outward, kNameGap * scale)));
    }
}

// The triad: from a point near the bottom left corner, each axis's direction on the
// picture plane as the camera turns it, the sign of the window's mapping applied.
void LayOutTriad(TAxesLayout& layout, const TAxesCamera& camera, const TView3D& view, double scale)
{
    const TVec2 origin{kTriadMargin * scale, view.Frame().Height() - 1 - kTriadMargin * scale};
    const double across = view.ScaleX < 0 ? -1 : 1;
    const double down = view.ScaleY < 0 ? 1 : -1;
    for (int a = 0; a < 3; ++a) {
        const TVec2 seen{view.ProjMatrix[a][0] * across, view.ProjMatrix[a][1] * down};
        const TVec2 tip = Plus(origin, Times(seen, kTriadLength * scale));
        AddLine(layout.Near, camera.Clipped(origin, tip));
        // An axis pointing at the eye has its name beside the origin.
        const TVec2 away = Unit(seen).value_or(TVec2{0.7, -0.7});
        AddLabel(layout, camera, kAxisNames[a], Plus(tip, Times(away, kTriadNameGap * scale)));
    }
}

}  // namespace

void TSurfaceBounds::Take(std::span<const TFacet> facets)
{
    for (const TFacet& facet : facets)
        for (const TVector3& corner : facet.Vertex) {
            if (!std::isfinite(corner.x) || !std::isfinite(corner.y) || !std::isfinite(corner.z))
                continue;
            for (int a = 0; a < 3; ++a) {
                const double value = Coordinate(corner, a);
                Low[a] = Found ? std::min(Low[a], value) : value;
                High[a] = Found ? std::max(High[a], value) : value;
            }
            Found = true;
        }
}

TAxesLayout LayOutAxes(const TView3D& view, TAxesShown axes, const TSurfaceBounds& bounds)
{
    TAxesLayout layout;
    if (axes == TAxesShown::None)
        return layout;
    const TFaultFlagsKept flagsKept;
    const TAxesCamera camera(view);
    const double scale = std::min(view.Frame().Width(), view.Frame().Height()) / kReferenceSide;
    layout.LabelSize = std::max(1, static_cast<int>(std::lround(kLabelSize * scale)));
    if (axes == TAxesShown::Box && bounds.Found)
        LayOutBox(layout, camera, view, bounds, scale);
    else if (axes == TAxesShown::Triad)
        LayOutTriad(layout, camera, view, scale);
    return layout;
}
