#pragma once
// The frame buffer as a picture file: PNG or binary PPM, whole or not at all.

#include "render/bitmap.h"

#include <string>

// Writes frame as a PNG (path ending in ".png") or a binary RGB PPM (".ppm"),
// either case. The file appears whole or not at all: it is written under a
// temporary name in the same folder and renamed. Returns false with error set to
// a one-line reason when the type is unknown or the file cannot be written.
bool WriteFrame(const TBitmap& frame, const std::string& path, std::string& error);

// Writes frame as a PNG to standard output; false with error set when it cannot.
bool WriteFrameToStandardOutput(const TBitmap& frame, std::string& error);

// Whether WriteFrame knows the picture type that path names by its ending.
bool IsPictureFileName(const std::string& path);
