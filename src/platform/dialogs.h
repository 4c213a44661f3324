#pragma once
// The dialogs that the program's commands open: the file dialog for saving, the
// box that says why a command failed, and windows that show a document. The
// modal ones go to the installed seams when there are (platform/seams.h), so no
// test can block on them.

#include "platform/control.h"

#include <optional>
#include <string>
#include <vector>

// Asks with the platform's file dialog for the file to save to; filters are lines
// such as "PNG picture (*.png)". The dialog starts at suggestedPath in the folder
// of the file last chosen in a file dialog (FileDialogFolder), where there is one.
// Returns the chosen path (UTF-8), "" when cancelled.
std::string AskSaveFileName(const std::string& title, const std::string& suggestedPath,
                            const std::vector<std::string>& filters);

// Asks with the platform's file dialog, opened in FileDialogFolder, for an
// existing file to open; "" when cancelled.
std::string AskOpenFileName(const std::string& title, const std::vector<std::string>& filters);

// The folder of the file last chosen in a file dialog in this run; "" before any.
std::string FileDialogFolder();

// Asks for one line of text in a modal box titled title, label above its edit,
// which starts empty. Returns the text typed (UTF-8), nothing when cancelled.
std::optional<std::string> AskText(const std::string& title, const std::string& label);

// Shows text in a modal box with a warning icon, titled with the application's name, as the fault box.
void ShowWarning(const std::string& text);

// Shows an HTML document in a window of its own that does not block the program,
// opened beside the window of next (not over it; PlaceBeside) when given, and
// clear of the window of alsoClear too where the screen has room (PlaceBesideBoth);
// a second call with the same title brings that window back with the new text.
void ShowDocumentWindow(const std::string& title, const std::string& html, const TControl* next = nullptr,
                        const TControl* alsoClear = nullptr);

// Shows the About box: html (a few lines) with the application's icon and an OK
// button, titled title; it does not block the program, and a second call brings
// it back.
void ShowAboutBox(const std::string& title, const std::string& html);
