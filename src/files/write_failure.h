#pragma once
// The one sentence every save and export says when its file cannot be written.

#include <string>
#include <string_view>

// "cannot write PATH: REASON", the reason as the step that failed gave it.
std::string WriteFailure(std::string_view path, std::string_view reason);
