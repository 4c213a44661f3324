#include "program/gif_exports.h"

#include "export/gif_capture.h"
#include "export/gif_writer.h"
#include "export/frame_count.h"
#include "export/morph_frames.h"
#include "export/output_format.h"
#include "export/turntable_frames.h"
#include "panel/headless_panel.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "program/export_beside_ui.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace {

const std::vector<std::string> kGifFilters{"Animated GIF (*.gif)", "All files (*)"};

// Asks for the GIF to write, ".gif" appended when its name does not end so; "" when cancelled.
std::string AskGifName(const std::string& title, const std::string& suggestedPath)
{
    std::string path = AskSaveFileName(title, suggestedPath, kGifFilters);
    if (!path.empty() && OutputFormatOfName(path) != TOutputFormat::Gif)
        path += ".gif";
    return path;
}

// The number of frames the box answers, blanks dropped (empty: byDefault); nothing,
// with a warning, when it is no whole number from least to most.
std::optional<int> ReadFrameCount(const std::string& text, int byDefault, int least, int most)
{
    std::string compact = text;
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t'; });
    if (compact.empty())
        return byDefault;
    if (const std::optional<int> frames = FrameCountOfText(compact, least, most))
        return frames;
    ShowWarning("The number of frames \"" + text + "\" is not a whole number from " + std::to_string(least) + " to " +
                std::to_string(most) + ".");
    return std::nullopt;
}

// How the frames' drawing ended, told on the user-interface thread afterwards.
struct TDrawing {
    std::atomic<int> Frames{0};  // drawn so far: the worker counts, the progress reads
    std::string Fault;           // the warning when a fault ended a render
    bool Stopped = false;
};

// Runs draw, and then puts gif in place unless a fault or a stop ended the drawing,
// beside the user-interface thread, the frames drawn told in status.
void DrawBesideUi(const std::string& title, TDrawing& drawing, TGifWriter& gif, const std::function<void()>& draw,
                  TStaticText& status, TControl* stopOver)
{
    const bool ended = RunExportBesideUi(
        [&] {
            draw();
            if (!drawing.Stopped && drawing.Fault.empty())
                gif.Finish();
        },
        [&] { return title + ": " + std::to_string(drawing.Frames.load()) + " frames drawn."; }, status, stopOver);
    if (!ended)
        drawing.Stopped = true;  // perhaps while the file was written: it is gone
}

// Adds the frame panel drew to gif unless its render was stopped or faulted; then
// the drawing says which (a fault in faultIntro's words, before its message) and
// returns false, so that no more frames are drawn.
bool TakeFrame(TDrawing& drawing, TGifWriter& gif, const THeadlessPanel& panel, const TPanelRunResult& run,
               const std::function<std::string()>& faultIntro)
{
    drawing.Stopped = run.Stopped;
    if (!run.FaultMessage.empty())
        drawing.Fault = faultIntro() + run.FaultMessage;
    if (drawing.Stopped || !drawing.Fault.empty())
        return false;
    gif.Add(panel.Frame());
    ++drawing.Frames;
    return true;
}

// What the drawing's end says: the GIF written, or why it is not.
std::string Told(const TDrawing& drawing, const TGifWriter& gif, const std::string& path, const std::string& what)
{
    if (drawing.Stopped)
        return "Export stopped: nothing is written.";
    if (!drawing.Fault.empty()) {
        ShowWarning(drawing.Fault);
        return "";
    }
    if (!gif.Error().empty()) {
        ShowWarning(gif.Error());
        return "";
    }
    return "Exported " + what + " to " + std::filesystem::path(path).filename().string() + ".";
}

}  // namespace

std::string ExportAnimation(const TPanelTexts& texts, const TPictureOptions& picture, TStaticText& status,
                            TControl* stopOver)
{
    const std::string path = AskGifName("Export Animation", "surface.gif");
    if (path.empty())
        return "";
    TGifWriter gif(path);
    TDrawing drawing;
    DrawBesideUi(
        "Export Animation", drawing, gif,
        [&] {
            THeadlessPanel panel;  // the window's picture and the panel's state stay as they are
            panel.SetPicture(picture);
            panel.Apply(AllGiven(texts));  // y2 is given, so SetY2 does not run
            const TPanelRunResult run = RunIntoGif(panel, true, gif, [&](const TBitmap&) { ++drawing.Frames; });
            drawing.Stopped = run.Stopped;
            if (!run.FaultMessage.empty())
                drawing.Fault = "A fault ended the build-up, so no animation is written: " + run.FaultMessage;
        },
        status, stopOver);
    return Told(drawing, gif, path, "the build-up in " + std::to_string(drawing.Frames.load()) + " frames");
}

std::string ExportTurntable(const TPanelTexts& texts, const TPictureOptions& picture, TStaticText& status,
                            TControl* stopOver)
{
    const std::string path = AskGifName("Export Turntable", "turntable.gif");
    if (path.empty())
        return "";
    const std::optional<std::string> framesText =
        AskText("Export Turntable", "Frames in one turn, 1 to 360 (empty: 72):");
    const std::optional<int> frames =
        framesText ? ReadFrameCount(*framesText, kDefaultTurntableFrames, kTurntableMinFrames, kTurntableMaxFrames)
                   : std::nullopt;
    if (!frames)
        return "";
    TGifWriter gif(path, TurntableTiming(*frames));
    TDrawing drawing;
    DrawBesideUi(
        "Export Turntable", drawing, gif,
        [&] {
            DrawTurntable(AllGiven(texts), picture, *frames, [&](const TTurntableFrame& frame) {
                return TakeFrame(drawing, gif, frame.Panel, frame.Run, [&] {
                    return "A fault ended the render at the horizontal angle " + frame.Panel.Texts().Alfa +
                           ", so no turntable is written: ";
                });
            });
        },
        status, stopOver);
    return Told(drawing, gif, path, "a turntable of " + std::to_string(*frames) + " frames");
}

std::string ExportMorph(const TPanelTexts& texts, const TPictureOptions& picture, TStaticText& status,
                        TControl* stopOver)
{
    const std::string path = AskGifName("Export Morph", "morph.gif");
    if (path.empty())
        return "";
    const std::optional<std::string> framesText =
        AskText("Export Morph", "Frames as t runs over its range, 2 to 3600 (empty: 60):");
    const std::optional<int> frames =
        framesText ? ReadFrameCount(*framesText, kDefaultMorphFrames, kMorphMinFrames, kMorphMaxFrames) : std::nullopt;
    if (!frames)
        return "";
    TGifWriter gif(path, kMorphTiming);
    TDrawing drawing;
    DrawBesideUi(
        "Export Morph", drawing, gif,
        [&] {
            const std::string rangeFault = DrawMorph(AllGiven(texts), picture, *frames, [&](const TMorphFrame& frame) {
                return TakeFrame(drawing, gif, frame.Panel, frame.Run, [&] {
                    return "A fault ended the render at t = " + frame.Panel.Texts().T + ", so no morph is written: ";
                });
            });
            if (!rangeFault.empty())
                drawing.Fault = "A fault ended reading the range of t, so no morph is written: " + rangeFault;
        },
        status, stopOver);
    return Told(drawing, gif, path, "a morph of " + std::to_string(*frames) + " frames");
}
