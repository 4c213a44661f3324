/*
 * Tab and mouse moves pass; window activation and popups do not.
 */
#include "platform/focus_change.h"

bool MovesFocusWithinWindow(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
