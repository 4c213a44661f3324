#pragma once
// The message box that reports a fault which ended a handler.

#include <functional>
#include <string>

// Shows text, with a full stop appended unless it already ends in one, in a modal
// box with an error icon titled with the application's title.
void ShowFaultMessage(const std::string& text);

// Tests replace the box (to capture the message instead of blocking); an empty
// function restores the box.
using TFaultReporter = std::function<void(const std::string& title, const std::string& text)>;
void SetFaultReporter(TFaultReporter reporter);

// The text as the box shows it: a full stop appended unless there is one.
std::string WithFullStop(const std::string& text);
