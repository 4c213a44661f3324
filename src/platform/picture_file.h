#pragma once
// The frame buffer as a picture file, in any type the windowing system writes
// (PNG, BMP, PPM, JPEG, ...), chosen by the file name's ending: a PNG is the bytes
// orvane-render writes (export/png_encoder.h), the other types Qt's.

#include "render/bitmap.h"

#include <string>
#include <vector>

// Writes frame to path in the type its ending names (either case). The file
// appears whole or not at all, as files/atomic_file.h writes it (a link's target
// written, a replaced file's mode kept). Returns false with error set to
// WriteFailure's sentence when the type is unknown or the file cannot be written.
bool SavePicture(const TBitmap& frame, const std::string& path, std::string& error);

// Whether SavePicture knows the picture type that path names by its ending.
bool IsSavablePictureName(const std::string& path);

// The file dialog's filters for the common types SavePicture writes.
std::vector<std::string> PictureFileFilters();

// Puts a copy of frame on the clipboard as a picture, and as the PNG SavePicture
// writes (image/png).
void CopyPictureToClipboard(const TBitmap& frame);
