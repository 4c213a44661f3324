#pragma once
// The file dialogs' filter lines ("PNG picture (*.png)") as data: which endings a
// command offers, and what a name's own ending is. No widgets: the dialogs take
// the same lines.

#include <string>
#include <vector>

// The endings the filters name, lower case with their dot, in order, each once:
// {"PNG picture (*.png)", "JPEG picture (*.jpg *.jpeg)"} gives .png, .jpg, .jpeg.
// A pattern that is no "*.ending" ("*", "*.*") names none.
std::vector<std::string> FilterEndings(const std::vector<std::string>& filters);

// The ending of path's last part, lower case with its dot (".gif"); "" when that
// part has none (a name that starts with its only dot has none).
std::string NameEnding(const std::string& path);

// The warning for a name whose ending names a type the command does not write:
// the name, and the endings it does write.
std::string UnofferedEndingText(const std::string& path, const std::vector<std::string>& filters);
