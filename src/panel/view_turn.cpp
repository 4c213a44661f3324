#include "panel/view_turn.h"

#include "numbers/pi.h"
#include "panel/fault_guard.h"
#include "panel/spin_value.h"
#include "render/bitmap.h"
#include "render/view3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// How far the camera's picture axes may stray from the view's own right and up
// axes: the substitutes for 0 and 90 stay well inside, a mirrored or collapsed
// picture lies far outside.
constexpr long double kAxisTolerance = 1e-6L;
// A drag longer than this (in pixels) reads as this long.
constexpr double kLongestDrag = 1e6;

long double Radians(double degrees) { return degrees * kPi * (1.0L / 180); }

std::int64_t Wrapped(std::int64_t alfa) { return ((alfa % kFullTurn) + kFullTurn) % kFullTurn; }

// value rounded to the nearest multiple of step, halves away from zero.
std::int64_t Snapped(std::int64_t value, std::int64_t step)
{
    const std::int64_t magnitude = (std::abs(value) + step / 2) / step * step;
    return value < 0 ? -magnitude : magnitude;
}

bool Near(long double value, long double expected) { return std::fabs(value - expected) <= kAxisTolerance; }

// Whether ProjMatrix's columns are the right axis (-sin a, cos a, 0) and the up
// axis (-cos a sin |b|, -sin a sin |b|, cos b): a negative elevation gives the
// matrix of its absolute value, while the eye goes below.
bool AxesAreTheViews(const double (&matrix)[3][2], double alfa, double beta)
{
    const long double a = Radians(alfa);
    const long double b = std::fabs(Radians(beta));
    return Near(matrix[0][0], -sinl(a)) && Near(matrix[1][0], cosl(a)) && Near(matrix[2][0], 0) &&
           Near(matrix[0][1], -cosl(a) * sinl(b)) && Near(matrix[1][1], -sinl(a) * sinl(b)) &&
           Near(matrix[2][1], cosl(b));
}

// Whole degrees for a motion of pixels; a motion that is no number is none.
std::int64_t DegreesOf(double pixels, double degreesPerPixel)
{
    if (!std::isfinite(pixels))
        return 0;
    return std::llround(std::clamp(pixels, -kLongestDrag, kLongestDrag) * degreesPerPixel);
}

bool FitsSpinValue(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

TViewAngles HeldAngles(const TPanelTexts& texts)
{
    return {SpinValue(texts.Alfa, kAngleMin), SpinValue(texts.Beta, kAngleMin)};
}

TPanelTexts WithAngles(TPanelTexts texts, TViewAngles angles)
{
    texts.Alfa = std::to_string(angles.Alfa);
    texts.Beta = std::to_string(angles.Beta);
    return texts;
}

bool CameraShows(TViewAngles angles)
{
    if (!FitsSpinValue(angles.Alfa) || !FitsSpinValue(angles.Beta))
        return false;
    const double alfa = ViewingAngle(static_cast<std::int32_t>(angles.Alfa));
    const double beta = ViewingAngle(static_cast<std::int32_t>(angles.Beta));
    TBitmap noFrame;
    TView3D camera(noFrame);
    const bool placed = UnlessFault([&] {
                            TVector3 eye;
                            camera.SetCamera(eye, alfa, beta, 1);
                            return true;
                        }).has_value();
    return placed && AxesAreTheViews(camera.ProjMatrix, alfa, beta);
}

TViewAngles InTurnRange(TViewAngles angles, bool snap)
{
    if (snap) {
        angles.Alfa = Snapped(angles.Alfa, kAngleIncrement);
        angles.Beta = Snapped(angles.Beta, kAngleIncrement);
    }
    return {Wrapped(angles.Alfa), std::clamp(angles.Beta, kLowestBeta, kHighestBeta)};
}

TViewAngles ShowableAngles(TViewAngles wanted, TViewAngles from, int step)
{
    if (CameraShows(wanted))
        return wanted;
    const std::int64_t stride = std::max(step, 1);
    // Onward the short way round from where the view was.
    const std::int64_t turned = Wrapped(wanted.Alfa - from.Alfa);
    const std::int64_t alfaWay = turned > kFullTurn / 2 ? -stride : stride;
    const std::int64_t betaWay = wanted.Beta > 0 ? -stride : stride;
    const std::int64_t alfaTries = kFullTurn / stride;
    const std::int64_t betaTries = (kHighestBeta - kLowestBeta) / stride;
    for (std::int64_t b = 0; b <= betaTries; ++b) {
        const std::int64_t beta = wanted.Beta + b * betaWay;
        if (beta < kLowestBeta || beta > kHighestBeta)
            break;
        for (std::int64_t a = 0; a < alfaTries; ++a) {
            const TViewAngles tried{Wrapped(wanted.Alfa + a * alfaWay), beta};
            if (CameraShows(tried))
                return tried;
        }
    }
    return from;
}

TViewAngles TurnedAngles(TViewAngles start, std::int64_t dAlfa, std::int64_t dBeta)
{
    const TViewAngles wanted = InTurnRange({start.Alfa + dAlfa, start.Beta + dBeta}, false);
    const std::int64_t step = std::max(std::abs(dAlfa), std::abs(dBeta));
    return ShowableAngles(wanted, start, static_cast<int>(std::min<std::int64_t>(step, kFullTurn)));
}

std::optional<TViewAngles> TTurnDrag::MoveTo(double dx, double dy, int pictureWidth, bool snap)
{
    const double degreesPerPixel = static_cast<double>(kDragTurnDegrees) / std::max(pictureWidth, 1);
    const std::int64_t dAlfa = -DegreesOf(dx, degreesPerPixel);
    const std::int64_t dBeta = DegreesOf(dy, degreesPerPixel);
    TViewAngles next = atPress_;
    // Back where it started, the view is the one the panel had, as typed.
    if (dAlfa != 0 || dBeta != 0 || snap) {
        const TViewAngles wanted = InTurnRange({atPress_.Alfa + dAlfa, atPress_.Beta + dBeta}, snap);
        next = ShowableAngles(wanted, shown_, snap ? kAngleIncrement : 1);
    }
    if (next == shown_)
        return std::nullopt;
    shown_ = next;
    return next;
}
