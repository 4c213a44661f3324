#pragma once
// Writing a surface file to disk, beside ReadSurfaceFile's reading of one.

#include "panel/panel_texts.h"
#include "render/picture_options.h"

#include <string>
#include <string_view>

// Writes WriteSurfaceFile(texts, name, picture) to path whole or not at all, as
// files/atomic_file.h does (a link's target written, a replaced file's mode kept).
// Returns false with error set to WriteFailure's sentence when any step fails;
// nothing is left then.
bool SaveSurfaceFile(const std::string& path, const TPanelTexts& texts, std::string_view name, std::string& error,
                     const TPictureOptions& picture = {});
