/*
 * Runs the panel's events from texts alone. Apply and SetPicture change what the next Run reads,
 * and Run draws into the frame buffer of state_, where the picture stays for Frame() afterwards.
 * Apply and Run both go through RunInFaultGuard, so a fault comes back as a message while the
 * texts and the view keep what was written before it.
 */
#include "panel/headless_panel.h"

#include "numbers/float_fault.h"
#include "run/stop_request.h"
#include "panel/fault_guard.h"
#include "panel/panel_reading.h"
#include "panel/panel_render.h"

THeadlessPanel::THeadlessPanel()
{
    state_.Frame().SetWidth(kViewWidth);
    state_.Frame().SetHeight(kViewHeight);
    // Until the first render the picture is the empty background.
    state_.View.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
}

std::string THeadlessPanel::Apply(const TGivenTexts& given)
{
    return RunInFaultGuard([&] {
        ApplyGiven(
            texts_, given, [this](const TPanelTexts& texts) { texts_ = texts; },
            [this] { texts_.Y2 = SetY2(texts_, kViewHeight, kViewWidth, state_.View); });
    });
}

void THeadlessPanel::SetPicture(const TPictureOptions& options)
{
    state_.Picture = options;
    state_.Frame().SetWidth(options.Size);
    state_.Frame().SetHeight(options.Size);
    state_.View.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
}

TPanelRunResult THeadlessPanel::Run(bool animate, const std::function<void(const TBitmap&)>& onFrameShown)
{
    TPanelRunResult result;
    TPanelScreen screen;
    screen.ShowFrame = [&](const TBitmap& frame) {
        ++result.FramesShown;
        if (onFrameShown) {
            // The render's next fault test must see only its own operations.
            FaultFlagsKeeper keeper;
            onFrameShown(frame);
        }
    };
    try {
        result.FaultMessage = RunInFaultGuard([&] { result.Status = RenderPanel(texts_, animate, state_, screen); });
    } catch (const RenderStopped&) {
        // RenderStopped has passed through RunInFaultGuard uncaught, so the guard's own second
        // clearing was skipped and is made up for here.
        ClearFaultFlags();
        result.Stopped = true;
    }
    return result;
}
