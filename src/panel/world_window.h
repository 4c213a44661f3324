#pragma once
// Zooming and panning the world window and moving the eye by hand (the wheel, a
// drag, the + and - keys): the texts a user would type into EditX1, EditX2,
// EditY1 and EditD, short, with EditY2 derived by SetY2 as leaving EditY1 does.

#include "panel/panel_texts.h"
#include "panel/picture_point.h"

#include <optional>

// One notch of the wheel makes the world window (or the eye distance) this many
// times smaller or larger.
inline constexpr long double kZoomPerNotch = 1.1L;

// texts with the world window zoomed about the world point under at, the window
// kZoomPerNotch times smaller per notch (notches < 0 make it larger), for a view
// window whose client area clientWidth x clientHeight SetY2 reads. nullopt when
// notches is 0, when the panel's window cannot be read, or when the new one
// would fault when drawn or not be the one asked for (a top edge whose two
// decimals are too coarse for it, limits a six-byte real cannot hold).
std::optional<TPanelTexts> ZoomedWindow(const TPanelTexts& texts, double notches, TPicturePoint at, int clientWidth,
                                        int clientHeight);

// atPress (the texts when the drag began) with the world window moved so that
// the world point under the press follows the pointer dx, dy pixels (right,
// down) away; its size stays. nullopt as for ZoomedWindow.
std::optional<TPanelTexts> PannedWindow(const TPanelTexts& atPress, double dx, double dy, int clientWidth,
                                        int clientHeight);

// texts with the eye kZoomPerNotch times nearer per notch (farther for notches
// < 0), but never nearer than just outside the sphere about the origin that holds
// every corner the texts draw: there the eye stops (a typed distance may lie
// within). nullopt when notches is 0 or the distance cannot be read, is 0, would
// leave the double's range, or is already as near as the wheel goes.
std::optional<TPanelTexts> MovedEye(const TPanelTexts& texts, double notches);
