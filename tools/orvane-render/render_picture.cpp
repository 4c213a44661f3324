#include "orvane-render/render_picture.h"

#include "orvane-render/exit_status.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/picture_writer.h"
#include "panel/headless_panel.h"

#include <functional>
#include <iostream>
#include <optional>

int RenderPicture(const TToolCommand& command)
{
    std::optional<TFrameFolder> frames;
    if (command.FramesDir) {
        frames.emplace(*command.FramesDir);
        if (!frames->Make()) {
            std::cerr << "orvane-render: " << frames->Error() << '\n';
            return kExitCannotWrite;
        }
    }

    THeadlessPanel panel;
    bool faulted = false;
    const std::string y2Fault = panel.Apply(command.Texts);
    if (!y2Fault.empty()) {
        std::cerr << "orvane-render: a fault ended the derivation of y2 (the render goes on with the old y2): "
                  << y2Fault << '\n';
        faulted = true;
    }
    std::function<void(const TBitmap&)> onFrameShown;
    if (frames)
        onFrameShown = [&](const TBitmap& frame) { frames->Write(frame); };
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
    if (!WriteFrame(panel.Frame(), *command.Output, error)) {
        std::cerr << "orvane-render: " << error << '\n';
        written = false;
    }
    if (!written)
        return kExitCannotWrite;
    return faulted ? kExitFaultEnded : kExitDone;
}
