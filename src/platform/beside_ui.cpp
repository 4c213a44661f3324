#include "platform/beside_ui.h"

#include "numbers/float_fault.h"
#include "run/stop_request.h"
#include "platform/beside_ui_states.h"
#include "platform/control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimerEvent>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// How often the shown wait looks at events, and how many looks between updates.
constexpr auto kTick = std::chrono::milliseconds(10);
constexpr int kTicksPerUpdate = 10;

// What the user-interface thread finds when it looks at the meeting.
enum class TMeetingNews { Call, Ended, TimedOut };

// Where the worker and the user-interface thread meet: the worker's calls onto
// the user-interface thread, and its end.
class TMeeting {
public:
    // Worker: runs fn on the user-interface thread and waits for it.
    void RunOnUi(const std::function<void()>& fn)
    {
        std::unique_lock lock(mutex_);
        call_ = &fn;
        changed_.notify_all();
        changed_.wait(lock, [this] { return call_ == nullptr; });
        if (callError_)
            std::rethrow_exception(std::exchange(callError_, nullptr));
    }

    // Worker: the work has ended, with error or without (null).
    void Finish(std::exception_ptr error)
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
        error_ = std::move(error);
        changed_.notify_all();
    }

    // User-interface thread: waits until the worker hands over a call (which then
    // waits for RunCall), the work has ended, or until is reached.
    TMeetingNews WaitUntil(TClock::time_point until)
    {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_until(lock, until, [this] { return call_ != nullptr || done_; }))
            return TMeetingNews::TimedOut;
        return call_ ? TMeetingNews::Call : TMeetingNews::Ended;
    }

    // User-interface thread: runs the call handed over and lets the worker go on,
    // with what the call threw.
    void RunCall()
    {
        const std::function<void()>* fn = nullptr;
        {
            const std::lock_guard lock(mutex_);
            fn = call_;
        }
        std::exception_ptr error;
        try {
            (*fn)();
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        callError_ = std::move(error);
        call_ = nullptr;
        changed_.notify_all();
    }

    // What ended the work (null if it ended normally); read after the worker joined.
    std::exception_ptr Error() const { return error_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void()>* call_ = nullptr;
    std::exception_ptr callError_;
    bool done_ = false;
    std::exception_ptr error_;
};

// Runs the worker's calls as the machine says until the work has ended (true) or
// until is reached (false).
bool ServeUntil(TMeeting& meeting, TBesideUiStates& states, TClock::time_point until)
{
    for (;;) {
        switch (meeting.WaitUntil(until)) {
        case TMeetingNews::TimedOut:
            return false;
        case TMeetingNews::Ended:
            return true;
        case TMeetingNews::Call:
            // Every state in which the work can still run runs its calls.
            if (states.Take(TBesideUiInput::WorkerCall) == TBesideUiAction::RunCall)
                meeting.RunCall();
            break;
        }
    }
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Close:
    case QEvent::Timer:
        return true;
    default:
        return false;
    }
}

// While the shown wait lasts: each event is sorted into its kind of input and the
// machine says what becomes of it (Esc and clicks on Stop ask the work to stop;
// other input, and the timers of widgets, wait).
class TInputHold : public QObject {
public:
    TInputHold(QWidget* stop, QWidget* endsOnPress, TBesideUiStates& states)
        : stop_(stop), endsOnPress_(endsOnPress), states_(states)
    {
        qApp->installEventFilter(this);
    }

    // Delivers what waited, in its order.
    ~TInputHold() override
    {
        qApp->removeEventFilter(this);
        for (auto& [receiver, event] : held_) {
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
        }
    }

    TInputHold(const TInputHold&) = delete;
    TInputHold& operator=(const TInputHold&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (states_.Take(KindOf(receiver, event))) {
        case TBesideUiAction::StopWork:
            RequestStop();
            event->accept();
            return true;
        case TBesideUiAction::Swallow:
            event->accept();
            return true;
        case TBesideUiAction::Hold:
            return Hold(receiver, event);
        case TBesideUiAction::StopAndHold:
            RequestStop();
            return Hold(receiver, event);
        default:
            return false;
        }
    }

private:
    // The kind of input event is, in the order that decides: a timer by whose it is,
    // Esc wherever it goes, then what goes to the Stop button.
    TBesideUiInput KindOf(QObject* receiver, const QEvent* event) const
    {
        const QEvent::Type type = event->type();
        if (!IsInput(type))
            return TBesideUiInput::NotInput;
        if (type == QEvent::Timer)
            return receiver->isWidgetType() ? TBesideUiInput::ControlTimer : TBesideUiInput::NotInput;
        if (IsEscape(event))
            return type == QEvent::KeyPress ? TBesideUiInput::EscapePress : TBesideUiInput::EscapeOther;
        if (ForStop(receiver, event))
            return TBesideUiInput::ForStopButton;
        if (type == QEvent::MouseButtonPress && Over(endsOnPress_, receiver, event))
            return TBesideUiInput::PressToEnd;
        if (type == QEvent::ShortcutOverride)
            return TBesideUiInput::ShortcutOverride;
        return TBesideUiInput::OtherInput;
    }

    static bool IsEscape(const QEvent* event)
    {
        const QEvent::Type type = event->type();
        return (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) &&
               static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }

    bool ForStop(QObject* receiver, const QEvent* event) const { return Over(stop_, receiver, event); }

    // Whether event goes to widget: sent to it, or a window's own mouse event over it,
    // before it reaches the widget under the mouse.
    static bool Over(QWidget* widget, QObject* receiver, const QEvent* event)
    {
        if (!widget)
            return false;
        if (receiver == widget)
            return true;
        if (receiver->isWindowType() && event->isPointerEvent()) {
            const auto* pointer = static_cast<const QSinglePointEvent*>(event);
            return QApplication::widgetAt(pointer->globalPosition().toPoint()) == widget;
        }
        return false;
    }

    bool Hold(QObject* receiver, QEvent* event)
    {
        if (event->type() == QEvent::Timer) {
            // A timer that fires again while it waits is one wait.
            const int id = static_cast<QTimerEvent*>(event)->timerId();
            for (const auto& [heldReceiver, held] : held_) {
                if (heldReceiver == receiver && held->type() == QEvent::Timer &&
                    static_cast<QTimerEvent*>(held.get())->timerId() == id)
                    return true;
            }
        }
        held_.emplace_back(receiver, std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

    QPointer<QWidget> stop_;
    QPointer<QWidget> endsOnPress_;
    TBesideUiStates& states_;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

// The Stop button over control while the shown wait lasts; a click on it is the
// machine's StopClicked.
std::unique_ptr<QPushButton> StopButtonOver(TControl* control, TBesideUiStates& states)
{
    if (!control)
        return nullptr;
    QWidget* covered = control->Handle();
    auto button = std::make_unique<QPushButton>(QStringLiteral("Stop"), covered->parentWidget());
    button->setGeometry(covered->geometry());
    button->setFont(covered->font());
    QObject::connect(button.get(), &QPushButton::clicked, [&states] {
        if (states.Take(TBesideUiInput::StopClicked) == TBesideUiAction::StopWork)
            RequestStop();
    });
    button->raise();
    button->show();
    return button;
}

// The wait: unseen for the grace time, then shown until the work has ended, each
// step as the machine says.
void WaitBeside(TMeeting& meeting, TBesideUiStates& states, const TLongWorkDisplay& display)
{
    if (ServeUntil(meeting, states, TClock::now() + std::chrono::milliseconds(display.GraceMs))) {
        states.Take(TBesideUiInput::WorkEnded);  // nothing was shown
        return;
    }
    if (states.Take(TBesideUiInput::GraceOver) != TBesideUiAction::ShowProgress)
        return;
    if (display.Show)
        display.Show();
    {
        const std::unique_ptr<QPushButton> stop = StopButtonOver(display.StopOver, states);
        const TInputHold hold(stop.get(), display.EndsOnPress ? display.EndsOnPress->Handle() : nullptr, states);
        for (int tick = 1; !ServeUntil(meeting, states, TClock::now() + kTick); ++tick) {
            {
                // Qt's painting leaves flags of its own; the handler's are its business.
                FaultFlagsKeeper keeper;
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            }
            if (tick % kTicksPerUpdate == 0 &&
                states.Take(TBesideUiInput::UpdateDue) == TBesideUiAction::UpdateProgress && display.Update)
                display.Update();
        }
        states.Take(TBesideUiInput::WorkEnded);  // EndShown: the hold delivers, the Stop button goes, Hide
    }
    if (display.Hide)
        display.Hide();
}

}  // namespace

void RunBesideUi(const std::function<void(const TOnUiThread& onUi)>& work, const TLongWorkDisplay& display)
{
    TMeeting meeting;
    TBesideUiStates states;
    std::fenv_t environment;
    std::fegetenv(&environment);
    std::thread worker([&] {
        std::fesetenv(&environment);
        ClearFaultFlags();
        std::exception_ptr error;
        try {
            work([&](const std::function<void()>& fn) { meeting.RunOnUi(fn); });
        } catch (...) {
            error = std::current_exception();
        }
        meeting.Finish(std::move(error));
    });
    try {
        WaitBeside(meeting, states, display);
    } catch (...) {
        // A hook failed: the work must not outlive this call.
        if (states.Take(TBesideUiInput::HookFailed) == TBesideUiAction::Abandon)
            RequestStop();
        while (!ServeUntil(meeting, states, TClock::now() + kTick)) {
        }
        states.Take(TBesideUiInput::WorkEnded);
        worker.join();
        throw;
    }
    worker.join();
    if (const std::exception_ptr error = meeting.Error())
        std::rethrow_exception(error);
}
