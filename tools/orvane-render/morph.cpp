#include "orvane-render/morph.h"

#include "export/gif_writer.h"
#include "export/morph_frames.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/render_picture.h"

#include <iostream>
#include <optional>
#include <set>

void CheckMorphCommand(TToolCommand& command)
{
    const std::optional<int> frames = MorphFramesOfText(*command.Morph);
    if (!frames)
        throw TUsageError{"--morph takes a whole number of frames from " + std::to_string(kMorphMinFrames) + " to " +
                          std::to_string(kMorphMaxFrames) + ", not " + *command.Morph};
    command.MorphFrames = *frames;
    if (command.Animate || command.Turntable)
        throw TUsageError{"--morph, --turntable and --animate make different animations: give one"};
    if (!IsGifFileName(*command.Output))
        throw TUsageError{"the output of --morph must end in .gif, not " + *command.Output};
    command.Do = TToolAction::Morph;
}

int RenderMorph(const TToolCommand& command)
{
    TGivenTexts texts;
    std::optional<TFrameFolder> frames;
    if (const int status = PrepareRender(command, texts, frames); status != kExitDone)
        return status;
    TGifWriter animation(*command.Output, kMorphTiming);
    bool faulted = false;
    bool anyStatus = false;
    std::set<std::string> reported;  // each message once, not once a frame
    const auto report = [&reported](const std::string& message) {
        if (reported.insert(message).second)
            std::cerr << message << '\n';
    };
    const std::string rangeFault = DrawMorph(texts, command.MorphFrames, [&](const TMorphFrame& frame) {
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
            report("orvane-render: a fault ended the render at --t " + frame.Panel.Texts().T + ": " +
                   frame.Run.FaultMessage);
            faulted = true;
        }
        if (frames)
            frames->Write(frame.Panel.Frame());
        animation.Add(frame.Panel.Frame());
        return true;
    });
    if (!rangeFault.empty()) {
        std::cerr << "orvane-render: a fault ended reading the range of t (nothing is written): " << rangeFault << '\n';
        return kExitFaultEnded;
    }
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
