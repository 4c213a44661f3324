#pragma once
// A timer of the user-interface thread: OnTimer runs every interval while it is
// enabled, never overlapping itself (a tick that comes while one runs is dropped).

#include "platform/control.h"

#include <memory>

class QTimer;

class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;

    void SetInterval(int milliseconds);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

private:
    std::unique_ptr<QTimer> timer_;
};
