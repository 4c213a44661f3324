#pragma once
// The frame buffer as a picture file: PNG or binary PPM, whole or not at all.

#include "export/output_format.h"
#include "render/bitmap.h"

#include <string>

// Writes frame to path as a PNG or a binary RGB PPM, as format (Png or Ppm) says.
// The file appears whole or not at all: it is written under a temporary name in
// the same folder and renamed. Returns false with error set to a one-line reason
// when the file cannot be written.
bool WriteFrame(const TBitmap& frame, const std::string& path, TOutputFormat format, std::string& error);

// WriteFrame in the format path's ending names (".png" or ".ppm", either case);
// false with error set when it names neither.
bool WriteFrame(const TBitmap& frame, const std::string& path, std::string& error);

// Writes frame as a PNG to standard output; false with error set when it cannot.
bool WriteFrameToStandardOutput(const TBitmap& frame, std::string& error);
