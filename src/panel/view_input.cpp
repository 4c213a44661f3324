/*
 * Maps keys, buttons and wheel motion to view changes. Key presses go through the same angle and
 * window helpers as the other view code, and the result is new panel texts or nothing. No state is
 * kept here: the caller passes in the current texts and takes back the changed ones.
 */
#include "panel/view_input.h"

#include "panel/spin_value.h"
#include "panel/view_presets.h"
#include "panel/view_turn.h"
#include "panel/world_window.h"

namespace {

// One wheel notch, in eighths of a degree.
constexpr double kEighthsPerNotch = 120;

std::optional<TPanelTexts> UnlessSame(const TPanelTexts& before, TPanelTexts after)
{
    if (after == before)
        return std::nullopt;
    return after;
}

std::optional<TPanelTexts> Turned(const TPanelTexts& texts, std::int64_t dAlfa, std::int64_t dBeta)
{
    // When no angles near the wanted ones can be shown, TurnedAngles returns the starting ones.
    return UnlessSame(texts, WithAngles(texts, TurnedAngles(HeldAngles(texts), dAlfa, dBeta)));
}

}  // namespace

std::optional<TPanelTexts> ViewAfterKey(const TPanelTexts& texts, TViewKey key, const TPanelTexts& own, int clientWidth,
                                        int clientHeight)
{
    switch (key) {
    case TViewKey::TurnLeft:
        // Alfa grows for a turn to the left, matching TTurnDrag, which negates the horizontal
        // motion.
        return Turned(texts, kAngleIncrement, 0);
    case TViewKey::TurnRight:
        return Turned(texts, -kAngleIncrement, 0);
    case TViewKey::TurnUp:
        // Beta falls, as it does in a drag with negative dy.
        return Turned(texts, 0, -kAngleIncrement);
    case TViewKey::TurnDown:
        return Turned(texts, 0, kAngleIncrement);
    case TViewKey::ZoomIn:
        return ZoomedWindow(texts, 1, kPictureCentre, clientWidth, clientHeight);
    case TViewKey::ZoomOut:
        return ZoomedWindow(texts, -1, kPictureCentre, clientWidth, clientHeight);
    case TViewKey::OwnView:
        return UnlessSame(texts, WithViewOf(texts, own));
    case TViewKey::PlayPause:  // the parameters' keys: no view of their own
    case TViewKey::StopPlay:
        break;
    }
    return std::nullopt;
}

TDragKind DragKindOf(TPointerButton button, bool ctrl)
{
    switch (button) {
    case TPointerButton::Left:
        return ctrl ? TDragKind::Pan : TDragKind::Turn;
    case TPointerButton::Middle:
        return TDragKind::Pan;
    case TPointerButton::Right:
        return TDragKind::None;
    }
    // Reached only by a value that is none of the three buttons.
    return TDragKind::None;
}

TWheelKind WheelKindOf(bool ctrl) { return ctrl ? TWheelKind::Eye : TWheelKind::Zoom; }

// The divisor is a double, so parts of a notch survive: 60 gives 0.5.
double NotchesOf(int eighthsOfDegree) { return eighthsOfDegree / kEighthsPerNotch; }
