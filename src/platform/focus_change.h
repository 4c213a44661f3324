#pragma once
// Which focus changes are a user's moves between the controls of one window.

#include <Qt>

// Whether a focus change moves the focus between controls of one window (as
// opposed to the window losing activation), which is when OnExit runs.
bool MovesFocusWithinWindow(Qt::FocusReason reason);
