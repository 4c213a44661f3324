/*
 * Takes a parsed command to a written picture and an exit status. RenderPicture settles the texts,
 * picture options and frames folder through PrepareRender, and only on kExitDone hands them to
 * RenderAndWrite, which runs one panel and writes what it shows. Problems are printed to standard
 * error where they are found, while the exit status is picked at the end, so a fault in the panel
 * still leaves a picture to write.
 */
#include "orvane-render/render_picture.h"

#include "export/gif_capture.h"
#include "run/stop_request.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/picture_writer.h"
#include "orvane-render/stop_signals.h"
#include "files/bounded_file.h"
#include "panel/headless_panel.h"
#include "panel/strict_reading.h"
#include "panel/surface_file.h"

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

bool CollectTexts(const TToolCommand& command, TGivenTexts& texts, TPictureOptions& picture)
{
    texts = {};
    TPictureOptions filePicture;
    if (command.Surface) {
        if (*command.Surface == kStandardInputName)
            AwaitInput();
        const TSurfaceFile surface = ReadSurfaceFile(*command.Surface);
        // Comes before the error check, so a failed read also ends the time in which a stop signal
        // ends the process at once.
        InputRead();
        if (!surface.Error.empty()) {
            std::cerr << "orvane-render: " << surface.Error << '\n';
            return false;
        }
        texts = surface.Texts;
        filePicture = surface.Picture;
    }
    texts = WithGiven(texts, command.Texts);
    picture = PictureOver(filePicture, command.PictureFlags);
    return true;
}

int PrepareRender(const TToolCommand& command, TGivenTexts& texts, TPictureOptions& picture,
                  std::optional<TFrameFolder>& frames)
{
    if (!CollectTexts(command, texts, picture))
        return kExitUsageError;
    if (command.FramesDir) {
        frames.emplace(*command.FramesDir);
        // Made before anything is drawn, so a folder that cannot be had costs no render.
        if (!frames->Make()) {
            std::cerr << "orvane-render: " << frames->Error() << '\n';
            return kExitCannotWrite;
        }
    }
    return kExitDone;
}

namespace {

// With --strict, what the panel reads otherwise than written; true when there is any.
bool ReportTextsReadOtherwise(const TToolCommand& command, const TPanelTexts& texts)
{
    if (!command.Strict)
        return false;
    const std::vector<std::string> lines = TextsReadOtherwise(texts);
    for (const std::string& line : lines)
        std::cerr << "orvane-render: " << line << '\n';
    return !lines.empty();
}

// The render and the writing of its files; every file is whole or removed when it returns.
int RenderAndWrite(const TToolCommand& command, const TGivenTexts& texts, const TPictureOptions& picture,
                   std::optional<TFrameFolder>& frames)
{
    THeadlessPanel panel;
    panel.SetPicture(picture);
    bool faulted = false;
    const std::string y2Fault = panel.Apply(texts);
    if (!y2Fault.empty()) {
        std::cerr << "orvane-render: a fault ended the derivation of y2 (the render goes on with the old y2): "
                  << y2Fault << '\n';
        // Only noted here: the picture is still drawn and written, and the fault shows in the exit
        // status.
        faulted = true;
    }
    const bool readOtherwise = ReportTextsReadOtherwise(command, panel.Texts());
    std::optional<TGifWriter> animation;
    if (command.Format == TOutputFormat::Gif)
        animation.emplace(*command.Output);
    std::function<void(const TBitmap&)> onFrameShown;
    // Captures frames by reference, which holds because the caller's optional outlives the run;
    // without a folder the function stays empty.
    if (frames)
        onFrameShown = [&](const TBitmap& frame) { frames->Write(frame); };
    const TPanelRunResult run = animation ? RunIntoGif(panel, command.Animate, *animation, onFrameShown)
                                          : panel.Run(command.Animate, onFrameShown);
    // Thrown before Finish or WriteFrame is reached, so a run cut short is not written as a
    // finished picture.
    if (run.Stopped)
        throw RenderStopped{};
    if (!run.Status.empty())
        std::cerr << run.Status << '\n';
    if (!run.FaultMessage.empty()) {
        std::cerr << "orvane-render: a fault ended the render: " << run.FaultMessage << '\n';
        faulted = true;
    }

    bool written = true;
    // The callback checks nothing after Write, so a frame that failed is noticed here, after the
    // run; the main picture is still tried.
    if (frames && !frames->Error().empty()) {
        std::cerr << "orvane-render: " << frames->Error() << '\n';
        written = false;
    }
    std::string error;
    bool pictureWritten = false;
    if (animation) {
        pictureWritten = animation->Finish();
        error = animation->Error();
    } else if (*command.Output == kStandardOutput) {
        pictureWritten = WriteFrameToStandardOutput(panel.Frame(), error);
    } else {
        pictureWritten = WriteFrame(panel.Frame(), *command.Output, command.Format, error);
    }
    if (!pictureWritten) {
        std::cerr << "orvane-render: " << error << '\n';
        written = false;
    }
    // A failed write outranks a fault: a render with both returns kExitCannotWrite, not
    // kExitFaultEnded.
    if (!written)
        return kExitCannotWrite;
    if (faulted)
        return kExitFaultEnded;
    // Without --strict a status line from the run still ends in kExitDone; with it, that line or
    // one text read otherwise is enough for kExitStrictFailure.
    return command.Strict && (!run.Status.empty() || readOtherwise) ? kExitStrictFailure : kExitDone;
}

}  // namespace

int RenderPicture(const TToolCommand& command)
{
    TGivenTexts texts;
    TPictureOptions picture;
    std::optional<TFrameFolder> frames;
    if (const int status = PrepareRender(command, texts, picture, frames); status != kExitDone)
        return status;
    return RenderAndWrite(command, texts, picture, frames);
}
