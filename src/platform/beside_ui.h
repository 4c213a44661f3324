#pragma once
// Work that may run long (a render), done on a worker thread while the
// user-interface thread waits for it. Work that ends within its grace time is seen
// exactly as if it had run inside the handler: the user-interface thread processes
// no event meanwhile. Longer work shows that it runs and can be stopped; input
// other than the stop waits until it has ended and is then handled in order.

#include <functional>

class TControl;

// Runs fn on the user-interface thread and returns when it has ended; what fn
// throws propagates to the caller. The worker reaches the windows only through it.
using TOnUiThread = std::function<void(const std::function<void()>& fn)>;

// How long work shows itself; empty hooks do nothing.
struct TLongWorkDisplay {
    int GraceMs = 500;             // how long the work runs unseen
    std::function<void()> Show;    // the grace time is over: show that the work runs
    std::function<void()> Update;  // about ten times a second while shown
    std::function<void()> Hide;    // when the work has ended, if Show ran
    TControl* StopOver = nullptr;  // while shown, a Stop button covers this control
    // While shown, a mouse press on this control asks the work to stop and is then
    // delivered after it, with the input that followed: a drag on the picture ends
    // Start and turns the surface at once.
    TControl* EndsOnPress = nullptr;
};

// Runs work(onUi) on a worker thread that starts with the calling thread's
// floating-point environment and its flags cleared, and returns when work has
// ended, rethrowing what it threw (a FloatFault, RenderStopped). For the first
// GraceMs the calling thread only runs what work hands to onUi; then it calls Show
// and processes events: paints, timers that are not the controls' own, Esc and a
// click on Stop (both RequestStop), and a press on EndsOnPress (RequestStop, then
// delivered after the work). Every other input, and the controls' timers,
// wait and are delivered after the work, in their order; no shortcut fires meanwhile.
void RunBesideUi(const std::function<void(const TOnUiThread& onUi)>& work, const TLongWorkDisplay& display);
