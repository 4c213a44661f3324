/*
 * Starts as the single render does, through PrepareRender, then passes each drawn frame with its
 * fault and run result to one TFrameAnimation, whose Finish gives the exit status.
 */
#include "orvane-render/turntable.h"

#include "export/turntable_frames.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/frame_animation.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/render_picture.h"

#include <optional>

int RenderTurntable(const TToolCommand& command)
{
    TGivenTexts texts;
    TPictureOptions picture;
    std::optional<TFrameFolder> frames;
    if (const int status = PrepareRender(command, texts, picture, frames); status != kExitDone)
        return status;
    TFrameAnimation animation(command, TurntableTiming(command.TurntableFrames), frames);
    DrawTurntable(texts, picture, command.TurntableFrames, [&](const TTurntableFrame& frame) {
        // With an Alfa text of 30 the last argument reads "--alfa 30".
        animation.Add(frame.Panel, frame.Y2Fault, frame.Run, "--alfa " + frame.Panel.Texts().Alfa);
        return true;
    });
    return animation.Finish();
}
