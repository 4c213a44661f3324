/*
 * Fits window frames into the usable screen area: the view window may shrink to a smaller square,
 * while a fixed window only moves. Both leave the asked place alone when the area is empty.
 */
#include "placement/window_place.h"

#include <algorithm>

namespace {

bool IsEmpty(const TScreenRect& area) { return area.Width <= 0 || area.Height <= 0; }
int RightOf(const TScreenRect& rect) { return rect.Left + rect.Width; }
int BottomOf(const TScreenRect& rect) { return rect.Top + rect.Height; }

// The largest square client side, at most asked, whose frame fits from (left, top) to area's far corner.
int SquareSideFrom(int left, int top, int asked, const TFrameSides& sides, const TScreenRect& area)
{
    const int across = RightOf(area) - left - sides.Left - sides.Right;
    const int down = BottomOf(area) - top - sides.Top - sides.Bottom;
    // Room can be negative when the corner lies near or past the far edge; the side is then 0.
    return std::max(0, std::min({asked, across, down}));
}

}  // namespace

bool FitsWithin(const TWindowPlace& place, const TFrameSides& sides, const TScreenRect& area)
{
    const int right = place.Left + sides.Left + place.ClientWidth + sides.Right;
    const int bottom = place.Top + sides.Top + place.ClientHeight + sides.Bottom;
    return place.Left >= area.Left && place.Top >= area.Top && right <= RightOf(area) && bottom <= BottomOf(area);
}

TWindowPlace PlaceViewWindow(const TWindowPlace& asked, const TFrameSides& sides, const TScreenRect& panel,
                             const TScreenRect& area)
{
    if (IsEmpty(area) || FitsWithin(asked, sides, area))
        return asked;
    const int asSide = std::min(asked.ClientWidth, asked.ClientHeight);
    const int besideLeft = std::max(RightOf(panel), area.Left);
    // With area 800 x 600 at the origin, the panel ending at 300, margins 4, 4, 24 and 4 and 600
    // asked, across is 492 and down 572, so the side is 492.
    const int besideSide = SquareSideFrom(besideLeft, area.Top, asSide, sides, area);
    // A view asked smaller than kSmallestViewSide need only keep its own size: 80 asked is
    // accepted at 80.
    if (besideSide >= std::min(asSide, kSmallestViewSide))
        return {besideLeft, area.Top, besideSide, besideSide};
    const int cornerSide = SquareSideFrom(area.Left, area.Top, asSide, sides, area);
    return {area.Left, area.Top, cornerSide, cornerSide};
}

TScreenRect PlaceFixedWindow(const TScreenRect& asked, const TScreenRect& area)
{
    if (IsEmpty(area))
        return asked;
    TScreenRect placed = asked;
    // Back from the far edges first, then into the near ones: the title bar wins.
    placed.Left = std::max(std::min(placed.Left, RightOf(area) - placed.Width), area.Left);
    // A frame 700 high in an area 600 high from 0 gets -100 from the min, then 0 from the max.
    placed.Top = std::max(std::min(placed.Top, BottomOf(area) - placed.Height), area.Top);
    return placed;
}
