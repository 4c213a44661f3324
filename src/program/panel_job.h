#pragma once
// One render of the program, driven without a user: the panel's texts set as a
// user would type them, the full render or the animation run through the same
// handlers and fault guard that the panel's events use, and the frame buffer
// written to a picture file. The command-line renderer and the fuzzers use this,
// so what they draw is exactly what the program draws.
//
// Precondition for ApplyPanelTexts and RunPanel: Application initialised,
// Control_Panel (and with it Draw3D) and CalculForm created.

#include "render/bitmap.h"

#include <functional>
#include <optional>
#include <string>

// One text per panel input, as a user types it (UTF-8); an empty optional keeps
// the text the panel shows.
struct TPanelTexts {
    std::optional<std::string> X;  // the formulas x(r,s), y(r,s), z(r,s)
    std::optional<std::string> Y;
    std::optional<std::string> Z;
    std::optional<std::string> X1;  // world window: left, right, bottom, top
    std::optional<std::string> X2;
    std::optional<std::string> Y1;
    std::optional<std::string> Y2;  // when empty, derived from the others as the panel does
    std::optional<std::string> R1;  // ranges of the parameters r and s
    std::optional<std::string> R2;
    std::optional<std::string> S1;
    std::optional<std::string> S2;
    std::optional<std::string> Alfa;  // the spin edits' texts: viewing angles, degrees
    std::optional<std::string> Beta;
    std::optional<std::string> LightAlfa;  // light angles, degrees
    std::optional<std::string> LightBeta;
    std::optional<std::string> Dist;  // eye distance from the origin
};

// Sets the panel's texts without starting any render, then, unless Y2 is given,
// derives EditY2 by running SetY2 in the fault guard as leaving EditY1 does.
// Returns the message of the fault that ended SetY2, as the message box shows it
// ("" if none); EditY2 then keeps its text. The message box stays closed meanwhile.
std::string ApplyPanelTexts(const TPanelTexts& texts);

// What one run of a render handler left behind.
struct TPanelRunResult {
    std::string FaultMessage;  // the fault that ended the render, as the box shows it; "" if none
    std::string Status;        // the render's status in the engine's own words (RenderStatus)
    int FramesShown = 0;       // screen repaints during the run
};

// Runs Plocha (animate false) or Sroubuj (animate true) in the fault guard as the
// spin edit's change or the Start button's click does, with the message box
// replaced by capturing its text and the animation's pause skipped. onFrameShown
// (may be empty) receives the frame buffer at every repaint; what it does to the
// floating-point flags does not reach the render. Afterwards the message box and
// the real pause are back in place and the image's OnRepainted is what it was.
TPanelRunResult RunPanel(bool animate, const std::function<void(const TBitmap& frame)>& onFrameShown);

// Writes frame as a PNG (path ending in ".png") or a binary RGB PPM (".ppm"),
// either case. The file appears whole or not at all: it is written under a
// temporary name in the same folder and renamed. Returns false with error set to
// a one-line reason when the type is unknown or the file cannot be written.
bool WriteFrame(const TBitmap& frame, const std::string& path, std::string& error);

// Whether WriteFrame knows the picture type that path names by its ending.
bool IsPictureFileName(const std::string& path);
