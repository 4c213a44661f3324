#pragma once
// What stops a render of orvane-render from outside: SIGINT, SIGTERM and the
// --timeout timer. Each asks the running render to stop (run/stop_request.h);
// the render unwinds, its temporary files are removed, and the tool then ends as
// the signal would have ended it, or with its timeout status.

#include <optional>

class TStopSignals {
public:
    // Catches SIGINT and SIGTERM and, with seconds, arms a timer that stops the
    // render when they have passed (a real-time clock, from now).
    explicit TStopSignals(std::optional<double> seconds);
    // Disarms the timer and gives the signals back their former handlers.
    ~TStopSignals();
    TStopSignals(const TStopSignals&) = delete;
    TStopSignals& operator=(const TStopSignals&) = delete;

    // The SIGINT or SIGTERM that arrived, 0 for none.
    int Signal() const;
    // Whether the time ran out.
    bool TimedOut() const;
    // Ends the process by the signal that arrived, as if it had not been caught.
    [[noreturn]] void EndBySignal();
};

// While the tool waits on standard input for its surface file (a terminal, a
// pipe), SIGINT and SIGTERM end it at once, as they would without the tool's
// handling: a read that restarts after the signal would wait on. Nothing is
// written yet then. Until InputRead() is called after that reading.
void AwaitInput();
void InputRead();
