#pragma once
// The picture commands of the menus: saving the picture to a file the user
// chooses, and copying it to the clipboard.

#include "panel/panel_texts.h"
#include "render/picture_options.h"
#include "render/bitmap.h"

#include <string>

class TControl;
class TStaticText;

// Asks for a file with the file dialog and writes frame there in the format its
// ending names (PNG when it names none); an SVG or PDF is the full render of
// texts as vector shapes drawn as picture asks (SaveVectorPictureAs). An ending of a type the dialog
// does not offer (".gif") writes nothing and says so in a warning box; a write
// that fails leaves no file behind and says why in a warning box. Returns what
// the status line says afterwards ("Saved pic.png."; "" when nothing is to be said).
// An SVG or PDF is drawn beside the user-interface thread (SaveVectorPictureAs:
// progress in status, a Stop button over stopOver). With smooth edges in picture a
// raster file is the full render of texts by picture, drawn beside the
// user-interface thread as well, instead of frame.
std::string SavePictureAs(const TBitmap& frame, const TPanelTexts& texts, const TPictureOptions& picture,
                          TStaticText& status, TControl* stopOver);

// Puts frame on the clipboard; returns what the status line says afterwards.
std::string CopyPicture(const TBitmap& frame);
