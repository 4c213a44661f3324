#include "orvane-render/turntable.h"

#include "orvane-render/exit_status.h"
#include "orvane-render/frame_folder.h"
#include "orvane-render/gif_writer.h"
#include "orvane-render/picture_writer.h"
#include "orvane-render/render_picture.h"
#include "panel/headless_panel.h"
#include "panel/spin_value.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>
#include <optional>
#include <set>

namespace {

// One turn takes about six seconds, however many frames show it.
constexpr int kTurnHundredths = 600;
constexpr int kShortestDelay = 2;  // viewers slow shorter delays down

int FrameCount(const std::string& text)
{
    int frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || frames < kTurntableMinFrames ||
        frames > kTurntableMaxFrames)
        throw TUsageError{"--turntable takes a whole number of frames from " + std::to_string(kTurntableMinFrames) +
                          " to " + std::to_string(kTurntableMaxFrames) + ", not " + text};
    return frames;
}

}  // namespace

std::string TurntableAngleText(std::string_view alfa, int k, int frames, int detour)
{
    const std::int64_t start = SpinValue(alfa, kAngleMin);
    const std::int64_t turned = (720 * std::int64_t{k} + frames) / (2 * std::int64_t{frames}) + detour;
    const bool wouldOverflow = start + 360 + kTurntableDetours > std::numeric_limits<std::int32_t>::max();
    return std::to_string(wouldOverflow ? start - turned : start + turned);
}

void CheckTurntableCommand(TToolCommand& command)
{
    command.TurntableFrames = FrameCount(*command.Turntable);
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
    const int count = command.TurntableFrames;
    const int delay = std::max(kShortestDelay, (kTurnHundredths + count / 2) / count);
    TGifWriter animation(*command.Output, {delay, delay, delay});
    const std::string start = texts.Alfa.value_or(TPanelTexts{}.Alfa);
    bool faulted = false;
    bool anyStatus = false;
    std::set<std::string> reported;  // each message once, not once a frame
    const auto report = [&reported](const std::string& message) {
        if (reported.insert(message).second)
            std::cerr << message << '\n';
    };
    for (int k = 0; k < count; ++k) {
        // Each frame from a fresh panel, as orvane-render draws it with this --alfa; an
        // angle whose render faults is passed over, as a drag passes over it.
        std::optional<THeadlessPanel> panel;
        TPanelRunResult run;
        std::string y2Fault;
        TGivenTexts frameTexts = texts;
        for (int detour = 0; detour <= kTurntableDetours && (!panel || !run.FaultMessage.empty()); ++detour) {
            frameTexts.Alfa = TurntableAngleText(start, k, count, detour);
            panel.emplace();
            y2Fault = panel->Apply(frameTexts);
            run = panel->Run(false, nullptr);
        }
        if (!y2Fault.empty()) {
            report("orvane-render: a fault ended the derivation of y2 (the render goes on with the old y2): " +
                   y2Fault);
            faulted = true;
        }
        if (!run.Status.empty()) {
            report(run.Status);
            anyStatus = true;
        }
        if (!run.FaultMessage.empty()) {
            report("orvane-render: a fault ended the render at --alfa " + *frameTexts.Alfa + ": " + run.FaultMessage);
            faulted = true;
        }
        if (frames)
            frames->Write(panel->Frame());
        animation.Add(panel->Frame());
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
