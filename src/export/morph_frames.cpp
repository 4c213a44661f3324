/*
 * Draws a surface once for each step of its parameter t. The value texts for the whole range are
 * made first, inside one fault guard, and only then does the drawing loop run, so a fault in the
 * range reaches the caller before any frame does. Each pass feeds one text to a panel of its own.
 */
#include "export/morph_frames.h"

#include "export/frame_count.h"
#include "numbers/float_fault.h"
#include "numbers/six_byte_real.h"
#include "panel/fault_guard.h"
#include "panel/panel_reading.h"
#include "panel/typed_number.h"

#include <vector>

std::optional<int> MorphFramesOfText(std::string_view text)
{
    return FrameCountOfText(text, kMorphMinFrames, kMorphMaxFrames);
}

std::string MorphValueText(double from, double to, int k, int frames)
{
    // With from 0, to 1 and 5 frames, k = 1 gives 0.25; frames = 1 would divide by zero.
    const long double t = from + (static_cast<long double>(to) - from) * k / (frames - 1);
    double held = RoundToSixByteReal(t);
    CheckFault(held);
    return LimitText(held);
}

std::string DrawMorph(const TGivenTexts& texts, const TPictureOptions& picture, int frames,
                      const std::function<bool(const TMorphFrame&)>& onFrame)
{
    const TPanelTexts whole = WithGiven(TPanelTexts{}, texts);
    double from = 0, to = 0;
    std::vector<std::string> values;
    const std::string fault = RunInFaultGuard([&] {
        from = ReadLimitText(whole.T1);
        to = ReadLimitText(whole.T2);
        for (int k = 0; k < frames; ++k)
            values.push_back(MorphValueText(from, to, k, frames));
    });
    if (!fault.empty())
        return fault;
    for (const std::string& value : values) {
        // Each frame from a fresh panel, as orvane-render draws it with this --t.
        TGivenTexts frameTexts = texts;
        frameTexts.T = value;
        THeadlessPanel panel;
        panel.SetPicture(picture);
        const std::string y2Fault = panel.Apply(frameTexts);
        const TPanelRunResult run = panel.Run(false, nullptr);
        if (!onFrame({panel, y2Fault, run}))
            break;
    }
    // A stop asked for by onFrame also ends here, as no fault.
    return "";
}
