#pragma once
// The fault guard around every event handler, and the message box that reports a
// fault which ended one.

#include "platform/control.h"

#include <functional>
#include <string>

// Runs handler (nothing if it is empty or the application has terminated) inside
// the fault guard: the floating-point flags are cleared before and after; a
// FloatFault, or any other std::exception, that ends it is shown by
// ShowFaultMessage, and the program goes on. Work the handler did stays done.
void InvokeHandler(const TNotifyEvent& handler, TObject* sender);

// Shows text, with a full stop appended unless it already ends in one, in a modal
// box with an error icon titled with the application's title.
void ShowFaultMessage(const std::string& text);

// Tests replace the box (to capture the message instead of blocking); an empty
// function restores the box.
using TFaultReporter = std::function<void(const std::string& title, const std::string& text)>;
void SetFaultReporter(TFaultReporter reporter);
