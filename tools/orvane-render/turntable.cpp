#include "orvane-render/turntable.h"

#include "export/gif_writer.h"
#include "export/turntable_frames.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/frame_animation.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/render_picture.h"

#include <optional>

void CheckAnimationOutput(const TToolCommand& command, const std::string& option)
{
    if (!IsGifFileName(*command.Output))
        throw TUsageError{"the output of " + option + " must end in .gif, not " + *command.Output};
}

void CheckTurntableCommand(TToolCommand& command)
{
    const std::optional<int> frames = TurntableFramesOfText(*command.Turntable);
    if (!frames)
        throw TUsageError{"--turntable takes a whole number of frames from " + std::to_string(kTurntableMinFrames) +
                          " to " + std::to_string(kTurntableMaxFrames) + ", not " + *command.Turntable};
    command.TurntableFrames = *frames;
    if (command.Animate)
        throw TUsageError{"--turntable and --animate make different animations: give one"};
    CheckAnimationOutput(command, "--turntable");
    command.Do = TToolAction::Turntable;
}

int RenderTurntable(const TToolCommand& command)
{
    TGivenTexts texts;
    std::optional<TFrameFolder> frames;
    if (const int status = PrepareRender(command, texts, frames); status != kExitDone)
        return status;
    TFrameAnimation animation(command, TurntableTiming(command.TurntableFrames), frames);
    DrawTurntable(texts, command.TurntableFrames, [&](const TTurntableFrame& frame) {
        animation.Add(frame.Panel, frame.Y2Fault, frame.Run, "--alfa " + frame.Panel.Texts().Alfa);
        return true;
    });
    return animation.Finish();
}
