#include "orvane-render/render_picture.h"

#include "orvane-render/exit_status.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/gif_writer.h"
#include "orvane-render/picture_writer.h"
#include "panel/headless_panel.h"
#include "panel/surface_file.h"

#include <functional>
#include <iostream>
#include <optional>

bool CollectTexts(const TToolCommand& command, TGivenTexts& texts)
{
    texts = {};
    if (command.Surface) {
        const TSurfaceFile surface = ReadSurfaceFile(*command.Surface);
        if (!surface.Error.empty()) {
            std::cerr << "orvane-render: " << surface.Error << '\n';
            return false;
        }
        texts = surface.Texts;
    }
    texts = WithGiven(texts, command.Texts);
    return true;
}

int PrepareRender(const TToolCommand& command, TGivenTexts& texts, std::optional<TFrameFolder>& frames)
{
    if (!CollectTexts(command, texts))
        return kExitUsageError;
    if (command.FramesDir) {
        frames.emplace(*command.FramesDir);
        if (!frames->Make()) {
            std::cerr << "orvane-render: " << frames->Error() << '\n';
            return kExitCannotWrite;
        }
    }
    return kExitDone;
}

int RenderPicture(const TToolCommand& command)
{
    TGivenTexts texts;
    std::optional<TFrameFolder> frames;
    if (const int status = PrepareRender(command, texts, frames); status != kExitDone)
        return status;

    THeadlessPanel panel;
    bool faulted = false;
    const std::string y2Fault = panel.Apply(texts);
    if (!y2Fault.empty()) {
        std::cerr << "orvane-render: a fault ended the derivation of y2 (the render goes on with the old y2): "
                  << y2Fault << '\n';
        faulted = true;
    }
    std::optional<TGifWriter> animation;
    if (IsGifFileName(*command.Output))
        animation.emplace(*command.Output);
    const auto onFrameShown = [&](const TBitmap& frame) {
        if (frames)
            frames->Write(frame);
        if (animation)
            animation->Add(frame);
    };
    const TPanelRunResult run = panel.Run(command.Animate, onFrameShown);
    if (!run.Status.empty())
        std::cerr << run.Status << '\n';
    if (!run.FaultMessage.empty()) {
        std::cerr << "orvane-render: a fault ended the render: " << run.FaultMessage << '\n';
        faulted = true;
    }

    bool written = true;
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
        pictureWritten = WriteFrame(panel.Frame(), *command.Output, error);
    }
    if (!pictureWritten) {
        std::cerr << "orvane-render: " << error << '\n';
        written = false;
    }
    if (!written)
        return kExitCannotWrite;
    if (faulted)
        return kExitFaultEnded;
    return command.Strict && !run.Status.empty() ? kExitStrictFailure : kExitDone;
}
