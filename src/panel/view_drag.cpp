/*
 * Turns pointer positions into panel texts for one drag. Each position is measured from the press
 * and applied to the texts held then, so rounding does not build up from move to move. The texts
 * last given serve to suppress repeats.
 */
#include "panel/view_drag.h"

#include "panel/panel_render.h"
#include "panel/world_window.h"

TViewDrag::TViewDrag(TDragKind kind, TPicturePoint press, const TPanelTexts& atPress, int clientWidth, int clientHeight)
    : kind_(kind),
      press_(press),
      atPress_(atPress),
      shown_(atPress),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      turn_(HeldAngles(atPress))
{
}

std::optional<TPanelTexts> TViewDrag::MoveTo(TPicturePoint point, bool snap)
{
    const double dx = point.X - press_.X;
    const double dy = point.Y - press_.Y;
    std::optional<TPanelTexts> next;
    switch (kind_) {
    case TDragKind::Turn:
        // Back at the angles of the press, the panel's texts come back as typed.
        if (const std::optional<TViewAngles> angles = turn_.MoveTo(dx, dy, kViewWidth, snap))
            next = *angles == HeldAngles(atPress_) ? atPress_ : WithAngles(atPress_, *angles);
        break;
    case TDragKind::Pan:
        next = dx == 0 && dy == 0 ? atPress_ : PannedWindow(atPress_, dx, dy, clientWidth_, clientHeight_);
        break;
    case TDragKind::None:
        break;
    }
    // Empty for a drag of kind None, or when the turn keeps its angles.
    if (!next || *next == shown_)
        return std::nullopt;
    shown_ = *next;
    return next;
}
