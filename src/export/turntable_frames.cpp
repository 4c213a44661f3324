#include "export/turntable_frames.h"

#include "export/frame_count.h"
#include "panel/spin_value.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// One turn takes about six seconds, however many frames show it.
constexpr int kTurnHundredths = 600;
constexpr int kShortestDelay = 2;  // viewers slow shorter delays down

}  // namespace

std::optional<int> TurntableFramesOfText(std::string_view text)
{
    return FrameCountOfText(text, kTurntableMinFrames, kTurntableMaxFrames);
}

std::string TurntableAngleText(std::string_view alfa, int k, int frames, int detour)
{
    const std::int64_t start = SpinValue(alfa, kAngleMin);
    const std::int64_t turned = (720 * std::int64_t{k} + frames) / (2 * std::int64_t{frames}) + detour;
    const bool wouldOverflow = start + 360 + kTurntableDetours > std::numeric_limits<std::int32_t>::max();
    return std::to_string(wouldOverflow ? start - turned : start + turned);
}

TGifTiming TurntableTiming(int frames)
{
    const int delay = std::max(kShortestDelay, (kTurnHundredths + frames / 2) / frames);
    return {delay, delay, delay};
}

void DrawTurntable(const TGivenTexts& texts, const TPictureOptions& picture, int frames,
                   const std::function<bool(const TTurntableFrame&)>& onFrame)
{
    const std::string start = texts.Alfa.value_or(TPanelTexts{}.Alfa);
    for (int k = 0; k < frames; ++k) {
        // Each frame from a fresh panel, as orvane-render draws it with this --alfa; an
        // angle whose render faults is passed over, as a drag passes over it.
        std::optional<THeadlessPanel> panel;
        TPanelRunResult run;
        std::string y2Fault;
        TGivenTexts frameTexts = texts;
        for (int detour = 0; detour <= kTurntableDetours && (!panel || !run.FaultMessage.empty()); ++detour) {
            frameTexts.Alfa = TurntableAngleText(start, k, frames, detour);
            panel.emplace();
            panel->SetPicture(picture);
            y2Fault = panel->Apply(frameTexts);
            run = panel->Run(false, nullptr);
        }
        if (!onFrame({*panel, y2Fault, run}))
            return;
    }
}
