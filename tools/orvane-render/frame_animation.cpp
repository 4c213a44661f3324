/*
 * Gathers whole renders into one GIF and sums up what went wrong in them. Add is called once a
 * frame; it reports and remembers faults and status texts but still takes the frame, so one bad
 * frame does not end the animation. Finish comes last, completes the GIF and turns what was
 * remembered into the exit status.
 */
#include "orvane-render/frame_animation.h"

#include "orvane-render/exit_status.h"
#include "run/stop_request.h"

#include <iostream>

// command and frames are kept by reference, so both must outlive this object; command.Output must
// be set, as it is dereferenced here.
TFrameAnimation::TFrameAnimation(const TToolCommand& command, TGifTiming timing, std::optional<TFrameFolder>& frames)
    : command_(command), gif_(*command.Output, timing), frames_(frames)
{
}

void TFrameAnimation::Report(const std::string& message)
{
    // insert tells whether the text is new, so the same message from 360 frames is printed once.
    if (reported_.insert(message).second)
        std::cerr << message << '\n';
}

void TFrameAnimation::Add(const THeadlessPanel& panel, const std::string& y2Fault, const TPanelRunResult& run,
                          const std::string& drawnAt)
{
    // Tested first, so that a half-drawn frame reaches neither the folder nor the GIF.
    if (run.Stopped)
        throw RenderStopped{};
    if (!y2Fault.empty()) {
        Report("orvane-render: a fault ended the derivation of y2 (the render goes on with the old y2): " + y2Fault);
        faulted_ = true;
    }
    if (!run.Status.empty()) {
        Report(run.Status);
        anyStatus_ = true;
    }
    if (!run.FaultMessage.empty()) {
        Report("orvane-render: a fault ended the render at " + drawnAt + ": " + run.FaultMessage);
        faulted_ = true;
    }
    if (frames_)
        frames_->Write(panel.Frame());
    gif_.Add(panel.Frame());
}

int TFrameAnimation::Finish()
{
    bool written = true;
    // A failed folder does not keep the GIF from being finished below: both errors are told, and
    // either one gives status 2, ahead of a fault or --strict.
    if (frames_ && !frames_->Error().empty()) {
        std::cerr << "orvane-render: " << frames_->Error() << '\n';
        written = false;
    }
    if (!gif_.Finish()) {
        std::cerr << "orvane-render: " << gif_.Error() << '\n';
        written = false;
    }
    if (!written)
        return kExitCannotWrite;
    if (faulted_)
        return kExitFaultEnded;
    return command_.Strict && anyStatus_ ? kExitStrictFailure : kExitDone;
}
