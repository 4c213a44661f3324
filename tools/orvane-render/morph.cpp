/*
 * Turns a parsed command into an animation: PrepareRender fills the texts, picture options and
 * optional frame folder, DrawMorph hands over each frame as it is drawn, and Finish gives the exit
 * status. A preparation that does not end in kExitDone returns its own status before anything is
 * drawn.
 */
#include "orvane-render/morph.h"

#include "export/gif_writer.h"
#include "export/morph_frames.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/frame_animation.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/render_picture.h"

#include <iostream>
#include <optional>

int RenderMorph(const TToolCommand& command)
{
    TGivenTexts texts;
    TPictureOptions picture;
    std::optional<TFrameFolder> frames;
    if (const int status = PrepareRender(command, texts, picture, frames); status != kExitDone)
        return status;
    TFrameAnimation animation(command, kMorphTiming, frames);
    const std::string rangeFault = DrawMorph(texts, picture, command.MorphFrames, [&](const TMorphFrame& frame) {
        animation.Add(frame.Panel, frame.Y2Fault, frame.Run, "--t " + frame.Panel.Texts().T);
        return true;
    });
    // Returning here skips Finish, which is what lets the message say that nothing is written.
    if (!rangeFault.empty()) {
        std::cerr << "orvane-render: a fault ended reading the range of t (nothing is written): " << rangeFault << '\n';
        return kExitFaultEnded;
    }
    return animation.Finish();
}
