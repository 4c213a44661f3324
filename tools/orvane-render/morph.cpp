#include "orvane-render/morph.h"

#include "export/gif_writer.h"
#include "export/morph_frames.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/frame_animation.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/render_picture.h"
#include "orvane-render/turntable.h"

#include <iostream>
#include <optional>

void CheckMorphCommand(TToolCommand& command)
{
    const std::optional<int> frames = MorphFramesOfText(*command.Morph);
    if (!frames)
        throw TUsageError{"--morph takes a whole number of frames from " + std::to_string(kMorphMinFrames) + " to " +
                          std::to_string(kMorphMaxFrames) + ", not " + *command.Morph};
    command.MorphFrames = *frames;
    if (command.Animate || command.Turntable)
        throw TUsageError{"--morph, --turntable and --animate make different animations: give one"};
    CheckAnimationOutput(command, "--morph");
    command.Do = TToolAction::Morph;
}

int RenderMorph(const TToolCommand& command)
{
    TGivenTexts texts;
    std::optional<TFrameFolder> frames;
    if (const int status = PrepareRender(command, texts, frames); status != kExitDone)
        return status;
    TFrameAnimation animation(command, kMorphTiming, frames);
    const std::string rangeFault = DrawMorph(texts, command.MorphFrames, [&](const TMorphFrame& frame) {
        animation.Add(frame.Panel, frame.Y2Fault, frame.Run, "--t " + frame.Panel.Texts().T);
        return true;
    });
    if (!rangeFault.empty()) {
        std::cerr << "orvane-render: a fault ended reading the range of t (nothing is written): " << rangeFault << '\n';
        return kExitFaultEnded;
    }
    return animation.Finish();
}
