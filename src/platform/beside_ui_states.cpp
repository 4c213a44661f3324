#include "platform/beside_ui_states.h"

namespace {

using TState = TBesideUiState;
using TInput = TBesideUiInput;
using TAction = TBesideUiAction;

bool IsWindowEvent(TInput input)
{
    switch (input) {
    case TInput::NotInput:
    case TInput::ControlTimer:
    case TInput::EscapePress:
    case TInput::EscapeOther:
    case TInput::ForStopButton:
    case TInput::ShortcutOverride:
    case TInput::OtherInput:
    case TInput::PressToEnd:
        return true;
    default:
        return false;
    }
}

// Within the grace time the thread serves the worker and nothing else, as if the
// work ran inside the handler: every event waits in its queue.
TBesideUiStep FromUnseen(TInput input)
{
    if (IsWindowEvent(input))
        return {TAction::Leave, TState::Unseen};
    switch (input) {
    case TInput::WorkerCall:
        return {TAction::RunCall, TState::Unseen};
    case TInput::GraceOver:
        return {TAction::ShowProgress, TState::Shown};
    case TInput::WorkEnded:
        return {TAction::Nothing, TState::Done};  // nothing was shown, so nothing is hidden
    case TInput::HookFailed:
        return {TAction::Abandon, TState::Faulted};
    default:
        return {TAction::Nothing, TState::Unseen};
    }
}

// Shown, stopping or not: the windows stay drawn and the stop can be asked (again);
// all other input waits for the work's end.
TBesideUiStep FromShown(TState state, TInput input)
{
    switch (input) {
    case TInput::WorkerCall:
        return {TAction::RunCall, state};
    case TInput::UpdateDue:
        return {TAction::UpdateProgress, state};
    case TInput::WorkEnded:
        return {TAction::EndShown, TState::Done};
    case TInput::HookFailed:
        return {TAction::Abandon, TState::Faulted};
    case TInput::StopClicked:
    case TInput::EscapePress:
        return {TAction::StopWork, TState::Stopping};
    case TInput::PressToEnd:
        // A drag on the picture ends the work and then goes on as a drag.
        return {TAction::StopAndHold, TState::Stopping};
    case TInput::NotInput:
    case TInput::ForStopButton:
        return {TAction::Handle, state};
    case TInput::EscapeOther:
    case TInput::ShortcutOverride:
        // Taken, so that no shortcut fires now; the key press itself waits.
        return {TAction::Swallow, state};
    case TInput::ControlTimer:
    case TInput::OtherInput:
        return {TAction::Hold, state};
    default:
        return {TAction::Nothing, state};
    }
}

// The work has ended: the windows take their events again. Hide may still throw.
TBesideUiStep FromDone(TInput input)
{
    if (IsWindowEvent(input))
        return {TAction::Handle, TState::Done};
    if (input == TInput::HookFailed)
        return {TAction::Abandon, TState::Faulted};
    return {TAction::Nothing, TState::Done};
}

// Only the worker's calls run until it has ended; the hook's error is thrown then.
TBesideUiStep FromFaulted(TInput input)
{
    if (IsWindowEvent(input))
        return {TAction::Leave, TState::Faulted};
    if (input == TInput::WorkerCall)
        return {TAction::RunCall, TState::Faulted};
    return {TAction::Nothing, TState::Faulted};
}

}  // namespace

TBesideUiStep BesideUiStep(TBesideUiState state, TBesideUiInput input)
{
    switch (state) {
    case TState::Unseen:
        return FromUnseen(input);
    case TState::Shown:
    case TState::Stopping:
        return FromShown(state, input);
    case TState::Done:
        return FromDone(input);
    case TState::Faulted:
        return FromFaulted(input);
    }
    return {TAction::Nothing, state};
}

TBesideUiAction TBesideUiStates::Take(TBesideUiInput input)
{
    const TBesideUiStep step = BesideUiStep(state_, input);
    state_ = step.Next;
    return step.Action;
}
