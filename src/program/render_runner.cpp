#include "program/render_runner.h"

#include "run/render_progress.h"
#include "run/stop_request.h"
#include "panel/panel_render.h"
#include "platform/beside_ui.h"
#include "platform/controls.h"
#include "platform/seams.h"
#include "platform/sleep.h"
#include "program/Graph3d.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace {

// About how many bands each render draws at ordinary limits: 81 along r. Start's
// build-up draws as many, one more each frame, though it samples the frame's
// earlier band again with each new one.
constexpr int kRenderBands = 81;

// The bands drawn so far of samplings bands sampled: Start samples 1 band in its
// first frame and 2 in each later one.
int BandsDrawn(bool animate, int samplings) { return animate ? (samplings + 1) / 2 : samplings; }

std::string ProgressText(bool animate)
{
    const int total = kRenderBands;
    const int done = BandsDrawn(animate, BandsSampled());
    const int percent = std::min(99, done * 100 / total);
    return std::string(animate ? "Start" : "Rendering") + ": " + std::to_string(done) + " of about " +
           std::to_string(total) + " bands sampled (" + std::to_string(percent) + "%). Esc or Stop ends it.";
}

// The panel's screen hooks for a render on the worker: each reaches the windows on
// the user-interface thread. The pause stays on the worker, so that a stop ends it,
// unless a Sleep seam stands in for it.
TPanelScreen WorkerScreen(const TOnUiThread& onUi, TDraw3D& window)
{
    TPanelScreen screen;
    screen.ShowView = [onUi, &window] { onUi([&window] { window.Show(); }); };
    screen.ShowFrame = [onUi, &window](const TBitmap&) { onUi([&window] { window.Image->Repaint(); }); };
    screen.Pause = [onUi](int milliseconds) {
        const auto wait = static_cast<std::uint32_t>(milliseconds);
        bool seamed = false;
        onUi([&] {
            seamed = static_cast<bool>(InstalledSeams().Sleep);
            if (seamed)
                Sleep(wait);
        });
        if (!seamed)
            SleepUnlessStopped(wait);
    };
    return screen;
}

// The window's picture is shown from a copy while the worker may write it. A render
// that ends without an exception ended by showing its frame: the screen shows the bitmap.
class TPictureHeld {
public:
    explicit TPictureHeld(TImage& image) : image_(image) { image_.HoldShownPicture(); }
    ~TPictureHeld() { image_.ReleaseShownPicture(std::uncaught_exceptions() == exceptionsBefore_); }
    TPictureHeld(const TPictureHeld&) = delete;
    TPictureHeld& operator=(const TPictureHeld&) = delete;

private:
    TImage& image_;
    int exceptionsBefore_ = std::uncaught_exceptions();
};

// Smooth edges are for saved pictures and GIFs: the window's own renders draw at
// once without them, the choice kept for the exports.
class TWindowPicture {
public:
    explicit TWindowPicture(TRenderState& state) : state_(state), smooth_(std::exchange(state.Picture.Smooth, 1)) {}
    ~TWindowPicture() { state_.Picture.Smooth = smooth_; }
    TWindowPicture(const TWindowPicture&) = delete;
    TWindowPicture& operator=(const TWindowPicture&) = delete;

private:
    TRenderState& state_;
    int smooth_;
};

}  // namespace

TRenderReport RunPanelRender(const TPanelTexts& texts, bool animate, TRenderState& state, TDraw3D& window,
                             TStaticText& status, TControl* stopOver)
{
    const TStopRequestWithdrawn withdrawn;
    const TPictureHeld held(*window.Image);
    const TWindowPicture unsmoothed(state);
    ResetBandsSampled();
    TRenderReport report;
    TLongWorkDisplay display;
    display.Show = [&] { status.SetCaption(ProgressText(animate)); };
    display.Update = display.Show;
    display.Hide = [&] { status.SetCaption(""); };
    display.StopOver = stopOver;
    if (animate)
        display.EndsOnPress = window.Image;  // a drag on the picture ends Start and turns the surface
    try {
        RunBesideUi(
            [&](const TOnUiThread& onUi) {
                report = RenderPanelReport(texts, animate, state, WorkerScreen(onUi, window));
            },
            display);
    } catch (const RenderStopped&) {
        // A stopped render leaves the picture from before it, on the screen and in the frame buffer.
        window.Image->PutShownPictureBack();
        throw;
    }
    return report;
}
