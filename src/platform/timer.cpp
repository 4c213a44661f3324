/*
 * Passes a QTimer's timeouts on to OnTimer through InvokeHandler.
 */
#include "platform/timer.h"

#include "platform/fault_report.h"

#include <QTimer>

TTimer::TTimer() : timer_(std::make_unique<QTimer>())
{
    timer_->setTimerType(Qt::PreciseTimer);  // Play's 30 renders a second, not 28
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { InvokeHandler(OnTimer, this); });
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) { timer_->setInterval(milliseconds); }

bool TTimer::Enabled() const { return timer_->isActive(); }

void TTimer::SetEnabled(bool enabled)
{
    // Enabling a timer that already runs begins its interval anew, because QTimer::start restarts
    // an active timer.
    if (enabled)
        timer_->start();
    else
        timer_->stop();
}
