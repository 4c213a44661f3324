#pragma once
// The File menu's animated GIFs: the build-up animation and the turntable of the
// panel's surface, drawn off the screen (the picture and the panel stay as they
// are) exactly as orvane-render draws them for the same texts. The frames are
// drawn beside the user-interface thread as a render is: after half a second
// status tells how many are drawn and Esc, or a Stop button over stopOver, ends
// the export. Each returns what the status line says afterwards ("" when
// cancelled or refused: a refusal is told in a warning box). Nothing is written
// when a fault ends a render or the export is stopped; the file appears whole or
// not at all. Every frame is drawn as picture asks.

#include "panel/panel_texts.h"
#include "render/picture_options.h"

#include <string>

class TControl;
class TStaticText;

// The turntable's frames when the box for them is left empty.
inline constexpr int kDefaultTurntableFrames = 72;

// Asks for a GIF file (".gif" appended when the name does not end so) and writes
// the build-up animation of texts there, the frames Start shows, as
// orvane-render --animate -o FILE.gif writes them.
std::string ExportAnimation(const TPanelTexts& texts, const TPictureOptions& picture, TStaticText& status,
                            TControl* stopOver);

// Asks for a GIF file and for the number of frames (1 to 360, empty for
// kDefaultTurntableFrames) and writes the looping turntable of texts there, as
// orvane-render --turntable N -o FILE.gif writes it.
std::string ExportTurntable(const TPanelTexts& texts, const TPictureOptions& picture, TStaticText& status,
                            TControl* stopOver);

// Asks for a GIF file and for the number of frames (2 to 3600, empty for
// kDefaultMorphFrames) and writes the morph of texts there, t over its range, as
// orvane-render --morph N -o FILE.gif writes it.
std::string ExportMorph(const TPanelTexts& texts, const TPictureOptions& picture, TStaticText& status,
                        TControl* stopOver);
