#pragma once
// The states of work that runs beside the user-interface thread (RunBesideUi),
// and what each input does in each of them: the waiting thread's own steps (the
// grace time's end, an update, the work's end, a hook that threw, a call the
// worker hands over) and each kind of the window system's events. It knows no
// windowing system: the caller sorts its events into kinds and carries out the
// actions. It lives on the user-interface thread only.

// Where the work beside the user-interface thread stands.
enum class TBesideUiState {
    Unseen,    // within the grace time: only the worker's calls run, every event stays queued
    Shown,     // the progress and the Stop button show; paints run, other input waits
    Stopping,  // shown, and Esc or Stop asked the work to stop; it has yet to end
    Done,      // the work has ended, with an exception of its own or without
    Faulted,   // a hook threw on the user-interface thread: the work is told to stop and awaited
};

// What reaches the user-interface thread while it waits.
enum class TBesideUiInput {
    WorkerCall,   // the worker hands the thread a call and waits for it
    GraceOver,    // the grace time passed and the work still runs
    UpdateDue,    // about a tenth of a second passed in the shown wait
    WorkEnded,    // the worker returned or threw
    HookFailed,   // Show, Update or Hide threw
    StopClicked,  // the Stop button was clicked
    // The window system's events, sorted by the caller:
    NotInput,          // a paint, a layout, a timer that is no control's: what keeps the windows drawn
    ControlTimer,      // a control's own timer (a spin button held down steps by one)
    EscapePress,       // Esc pressed
    EscapeOther,       // Esc released, or its shortcut override
    ForStopButton,     // a mouse or key event meant for the Stop button
    ShortcutOverride,  // any other key asking whether a shortcut takes it
    PressToEnd,        // a mouse press on the control whose drag ends the work (the picture during Start)
    OtherInput,        // every other key, mouse, wheel, touch, tablet, menu, input-method or close event
};

// What the user-interface thread does with an input.
enum class TBesideUiAction {
    Nothing,         // the input cannot come in this state, or changes nothing
    RunCall,         // runs the worker's call now, handing back what it throws
    ShowProgress,    // runs Show, puts up the Stop button and starts holding input
    UpdateProgress,  // runs Update
    EndShown,        // delivers the held input in its order, takes the Stop button down, runs Hide
    Abandon,         // asks the work to stop and runs only its calls until it ends; then throws the hook's error
    Leave,           // not processed now: the event stays in its queue, in its place
    Handle,          // the event is handled as usual
    Swallow,         // the event is taken and dropped
    StopWork,        // asks the work to stop (RequestStop); an event is taken and dropped
    StopAndHold,     // asks the work to stop, and the event is kept and delivered after it, as Hold
    Hold,            // the event is kept and delivered after the work, in order; a held timer firing again is one
};

// One step of the machine: the action for an input and the state after it.
struct TBesideUiStep {
    TBesideUiAction Action;
    TBesideUiState Next;
};

// What input does in state, and where it leaves the work.
TBesideUiStep BesideUiStep(TBesideUiState state, TBesideUiInput input);

// The machine of one run: starts Unseen and follows BesideUiStep.
class TBesideUiStates {
public:
    // The state now.
    TBesideUiState State() const { return state_; }
    // Moves by input; returns what the user-interface thread does with it.
    TBesideUiAction Take(TBesideUiInput input);

private:
    TBesideUiState state_ = TBesideUiState::Unseen;
};
