#pragma once
// The frame buffer as a picture: written to a file in a common format, or put on
// the clipboard.

#include "render/bitmap.h"

#include <string>
#include <vector>

// The file dialog's filters for the formats SavePictureFile writes.
std::vector<std::string> PictureFileFilters();

// Whether path ends in the name of a format SavePictureFile writes: .png, .jpg,
// .jpeg, .bmp or .ppm, in any case.
bool HasPictureFileEnding(const std::string& path);

// Writes frame to path in the format its ending names. The file appears whole or
// not at all (written under a temporary name beside it, then renamed). Returns
// false with error set to the reason, in a sentence, when it cannot.
bool SavePictureFile(const TBitmap& frame, const std::string& path, std::string& error);

// Puts a copy of frame on the clipboard as a picture.
void CopyPictureToClipboard(const TBitmap& frame);
