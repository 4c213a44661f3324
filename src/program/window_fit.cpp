#include "program/window_fit.h"

#include "platform/form.h"

void KeepViewWindowOnScreen(TForm& view, const TForm& panel, const TWindowPlace& designed)
{
    const TFrameSides sides = view.FrameSides();
    const TScreenRect area = view.WorkArea();
    // A designed place that fits is left alone, and so is whatever the user made of it since.
    if (area.Width <= 0 || FitsWithin(designed, sides, area))
        return;
    const TWindowPlace placed = PlaceViewWindow(designed, sides, panel.FrameBox(), area);
    view.SetClientWidth(placed.ClientWidth);
    view.SetClientHeight(placed.ClientHeight);
    view.SetLeft(placed.Left);
    view.SetTop(placed.Top);
}

void KeepFixedWindowOnScreen(TForm& window, const TScreenRect& designed)
{
    const TScreenRect area = window.WorkArea();
    const TScreenRect placed = PlaceFixedWindow(designed, area);
    if (placed.Left == designed.Left && placed.Top == designed.Top)
        return;
    window.SetLeft(placed.Left);
    window.SetTop(placed.Top);
}
