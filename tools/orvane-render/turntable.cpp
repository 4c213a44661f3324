#include "orvane-render/turntable.h"

#include "export/gif_writer.h"
#include "export/turntable_frames.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/render_picture.h"

#include <iostream>
#include <optional>
#include <set>

void CheckTurntableCommand(TToolCommand& command)
{
    const std::optional<int> frames = TurntableFramesOfText(*command.Turntable);
    if (!frames)
        throw TUsageError{"--turntable takes a whole number of frames from " + std::to_string(kTurntableMinFrames) +
                          " to " + std::to_string(kTurntableMaxFrames) + ", not " + *command.Turntable};
    command.TurntableFrames = *frames;
    if (command.Animate)
        throw TUsageError{"--turntable and --animate make different animations: give one"};
    if (!IsGifFileName(*command.Output))
        throw TUsageError{"the output of --turntable must end in .gif, not " + *command.Output};
    command.Do = TToolAction::Turntable;
}

int RenderTurntable(const TToolCommand& command)
{
    TGivenTexts texts;
    std::optional<TFrameFolder> frames;
    if (const int status = PrepareRender(command, texts, frames); status != kExitDone)
        return status;
    TGifWriter animation(*command.Output, TurntableTiming(command.TurntableFrames));
    bool faulted = false;
    bool anyStatus = false;
    std::set<std::string> reported;  // each message once, not once a frame
    const auto report = [&reported](const std::string& message) {
        if (reported.insert(message).second)
            std::cerr << message << '\n';
    };
    DrawTurntable(texts, command.TurntableFrames, [&](const TTurntableFrame& frame) {
        if (!frame.Y2Fault.empty()) {
            report("orvane-render: a fault ended the derivation of y2 (the render goes on with the old y2): " +
                   frame.Y2Fault);
            faulted = true;
        }
        if (!frame.Run.Status.empty()) {
            report(frame.Run.Status);
            anyStatus = true;
        }
        if (!frame.Run.FaultMessage.empty()) {
            report("orvane-render: a fault ended the render at --alfa " + frame.Panel.Texts().Alfa + ": " +
                   frame.Run.FaultMessage);
            faulted = true;
        }
        if (frames)
            frames->Write(frame.Panel.Frame());
        animation.Add(frame.Panel.Frame());
        return true;
    });
    bool written = true;
    if (frames && !frames->Error().empty()) {
        std::cerr << "orvane-render: " << frames->Error() << '\n';
        written = false;
    }
    if (!animation.Finish()) {
        std::cerr << "orvane-render: " << animation.Error() << '\n';
        written = false;
    }
    if (!written)
        return kExitCannotWrite;
    if (faulted)
        return kExitFaultEnded;
    return command.Strict && anyStatus ? kExitStrictFailure : kExitDone;
}
