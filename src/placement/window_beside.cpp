/*
 * Picks a side by comparing the free room left and right of a frame, then clamps the result onto
 * the screen; the two-window case reduces to the one-window case.
 */
#include "placement/window_beside.h"

#include <algorithm>

TScreenRect PlaceBeside(const TScreenRect& next, int width, int height, const TScreenRect& screen)
{
    TScreenRect placed;
    // The size is cut first: on a screen of non-negative size this keeps each clamp's upper bound
    // below from falling under its lower one, which std::clamp requires.
    placed.Width = std::clamp(width, 0, std::max(screen.Width, 0));
    placed.Height = std::clamp(height, 0, std::max(screen.Height, 0));
    const int screenRight = screen.Left + screen.Width;
    const int roomRight = screenRight - (next.Left + next.Width);
    const int roomLeft = next.Left - screen.Left;
    const bool right = placed.Width <= roomRight || (placed.Width > roomLeft && roomRight >= roomLeft);
    placed.Left = right ? next.Left + next.Width : next.Left - placed.Width;
    // Matters when neither side fits: screen 0 to 1000, next 300 to 700, width 350 gives Left 700,
    // pulled back to 650, over next's edge.
    placed.Left = std::clamp(placed.Left, screen.Left, screenRight - placed.Width);
    placed.Top = std::clamp(next.Top, screen.Top, screen.Top + screen.Height - placed.Height);
    return placed;
}

TScreenRect PlaceBesideBoth(const TScreenRect& next, const TScreenRect& other, int width, int height,
                            const TScreenRect& screen)
{
    const int left = std::min(next.Left, other.Left);
    const int right = std::max(next.Left + next.Width, other.Left + other.Width);
    const bool fitsRight = width <= screen.Left + screen.Width - right;
    const bool fitsLeft = width <= left - screen.Left;
    if (!fitsRight && !fitsLeft)
        return PlaceBeside(next, width, height, screen);
    // Level with next's top, as beside next alone.
    const TScreenRect both{left, next.Top, right - left, next.Height};
    return PlaceBeside(both, width, height, screen);
}
