#pragma once
// The dialogs that the program's commands open: the file dialog for saving, the
// box that says why a command failed, and windows that show a document. Tests
// replace the modal ones, so no test can block on them.

#include <functional>
#include <string>
#include <vector>

// Asks with the platform's file dialog for the file to save to; filters are lines
// such as "PNG picture (*.png)". Returns the chosen path (UTF-8), "" when cancelled.
std::string AskSaveFileName(const std::string& title, const std::string& suggestedPath,
                            const std::vector<std::string>& filters);
// Tests replace the dialog (returning a path of their own); an empty function restores it.
using TSaveFileNameAsker = std::function<std::string(const std::string& title, const std::string& suggestedPath,
                                                     const std::vector<std::string>& filters)>;
void SetSaveFileNameAsker(TSaveFileNameAsker asker);

// Asks with the platform's file dialog for an existing file to open; "" when cancelled.
std::string AskOpenFileName(const std::string& title, const std::vector<std::string>& filters);
// Tests replace the dialog; an empty function restores it.
void SetOpenFileNameAsker(std::function<std::string(const std::string& title)> asker);

// Writes text to path whole or not at all (a temporary name beside it, then
// renamed). Returns false with error set to "cannot write PATH: reason".
bool SaveTextFile(const std::string& path, const std::string& text, std::string& error);

// The running executable's path.
std::string ExecutablePath();

// Shows text in a modal box with a warning icon, titled with the application's name, as the fault box.
void ShowWarning(const std::string& text);
// Tests replace the box (to capture the text); an empty function restores it.
void SetWarningReporter(std::function<void(const std::string& text)> reporter);

// Shows an HTML document in a window of its own that does not block the program;
// a second call with the same title brings that window back with the new text.
void ShowDocumentWindow(const std::string& title, const std::string& html);
