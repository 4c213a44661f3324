/*
 * Turns SIGINT, SIGTERM and a timer into a stop request for the render. The handlers only set
 * flags and ask for the stop, except while input is awaited; the caller reads the flags through
 * the class to learn the cause. Flags and former handlers are file-wide, so two TStopSignals must
 * not live at once.
 */
#include "orvane-render/stop_signals.h"

#include "run/stop_request.h"

#include <sys/time.h>

#include <cmath>
#include <csignal>
#include <cstdlib>

namespace {

volatile std::sig_atomic_t gSignal = 0;
volatile std::sig_atomic_t gAwaitingInput = 0;
volatile std::sig_atomic_t gTimedOut = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM};
struct sigaction gFormer[2];

void OnStopSignal(int signal)
{
    if (gAwaitingInput != 0) {
        std::signal(signal, SIG_DFL);  // async-signal-safe, as raise is
        // The signal is blocked while its handler runs, so this one strikes when the handler
        // returns, by then with the default action.
        std::raise(signal);
        return;
    }
    gSignal = signal;
    RequestStop();
}

void OnTimer(int)
{
    gTimedOut = 1;
    RequestStop();
}

// Catches signal with handler, unless it is ignored (as in a shell's background
// job, or under nohup): then it stays ignored.
void Catch(int signal, void (*handler)(int), struct sigaction* former)
{
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    // Saved even for an ignored signal, since the destructor restores from it regardless.
    if (former)
        *former = current;
    if (current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a write under way goes on
    sigaction(signal, &action, nullptr);
}

itimerval TimerOf(double seconds)
{
    itimerval timer{};
    const double whole = std::floor(seconds);
    timer.it_value.tv_sec = static_cast<time_t>(whole);
    // Rounded up, as a zero timer would be disarmed: 0.0000001 s gives 1 microsecond. The carry
    // below serves 2.9999999 s, whose 1000000 microseconds become 3 s and 0.
    timer.it_value.tv_usec = static_cast<suseconds_t>(std::ceil((seconds - whole) * 1e6));
    if (timer.it_value.tv_usec >= 1000000) {
        ++timer.it_value.tv_sec;
        timer.it_value.tv_usec -= 1000000;
    }
    return timer;
}

}  // namespace

TStopSignals::TStopSignals(std::optional<double> seconds)
{
    // Cleared before the handlers are in place, or a signal arriving early would be forgotten.
    ClearStopRequest();
    for (int i = 0; i < 2; ++i)
        Catch(kStopSignals[i], OnStopSignal, &gFormer[i]);
    if (seconds) {
        // Caught before the timer is armed, because an uncaught SIGALRM ends the process.
        Catch(SIGALRM, OnTimer, nullptr);
        const itimerval timer = TimerOf(*seconds);
        setitimer(ITIMER_REAL, &timer, nullptr);
    }
}

TStopSignals::~TStopSignals()
{
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    for (int i = 0; i < 2; ++i)
        sigaction(kStopSignals[i], &gFormer[i], nullptr);
}

int TStopSignals::Signal() const { return gSignal; }

void AwaitInput() { gAwaitingInput = 1; }

void InputRead() { gAwaitingInput = 0; }

bool TStopSignals::TimedOut() const { return gTimedOut != 0; }

void TStopSignals::EndBySignal()
{
    const int signal = gSignal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // The shell's convention for death by signal: SIGINT, 2, gives 130.
    std::_Exit(128 + signal);  // were the signal blocked
}
