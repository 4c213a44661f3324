#pragma once
// The fault guard around every event handler, and the message box that reports a
// fault which ended one.

#include "platform/control.h"

#include <string>

// Runs handler (nothing if it is empty or handlers were stopped) inside
// the fault guard: the floating-point flags are cleared before and after; a
// FloatFault, or any other std::exception, that ends it is shown by
// ShowFaultMessage, and the program goes on. Work the handler did stays done.
void InvokeHandler(const TNotifyEvent& handler, TObject* sender);

// Stops every handler for good: the application calls it when it terminates or
// takes its forms down.
void StopHandlers();

// Shows text, with a full stop appended unless it already ends in one, in a modal
// box with an error icon titled with the application's title (or hands both to
// the installed ShowFault seam).
void ShowFaultMessage(const std::string& text);
