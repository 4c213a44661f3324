#pragma once
// What the picture's keys, mouse buttons and wheel ask of the view: the widgets
// only say which key or button and which modifiers, and draw what comes back.

#include "panel/panel_texts.h"

#include <optional>

// The keys the focused picture answers.
enum class TViewKey {
    TurnLeft,   // Left: the surface turns left, as a drag to the left turns it
    TurnRight,  // Right
    TurnUp,     // Up: its near side rises, as a drag upward tilts it
    TurnDown,   // Down
    ZoomIn,     // + (and =): the world window a notch smaller about its centre
    ZoomOut,    // -
    OwnView,    // 0 or Home: the view the surface came with
    PlayPause,  // Space: Play of the parameter t starts, or pauses
    StopPlay,   // Esc: Play pauses
};

// texts after key on the picture: arrows turn by the spin edits' step (passing
// over angles the camera cannot show), + and - zoom by one notch about the
// picture's centre (SetY2 reading a client area clientWidth x clientHeight), and
// OwnView puts own's view (its angles, distance and world window) in place.
// nullopt when the texts would stay as they are.
std::optional<TPanelTexts> ViewAfterKey(const TPanelTexts& texts, TViewKey key, const TPanelTexts& own, int clientWidth,
                                        int clientHeight);

// What a drag on the picture does, by the button pressed.
enum class TDragKind {
    None,  // the right button: the context menu's
    Turn,  // the left button: the viewing angles
    Pan,   // the middle button, or the left one with Ctrl: the world window
};

enum class TPointerButton { Left, Middle, Right };

TDragKind DragKindOf(TPointerButton button, bool ctrl);

// The wheel zooms the world window; with Ctrl it moves the eye.
enum class TWheelKind { Zoom, Eye };

TWheelKind WheelKindOf(bool ctrl);

// Notches of a wheel turn from its angle in eighths of a degree (120 a notch);
// positive away from the user: zoom in, the eye nearer.
double NotchesOf(int eighthsOfDegree);
