// The states of work beside the user-interface thread: what every input does in
// every state, and the walks a render takes through them.

#include "platform/beside_ui_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = TBesideUiState;
using I = TBesideUiInput;
using A = TBesideUiAction;

// These two lists are what the tests below take as all states and all inputs. An enumerator added
// to the machine has to be added here as well, or the check for missing rows will not notice it.
const S kStates[] = {S::Unseen, S::Shown, S::Stopping, S::Done, S::Faulted};
const I kInputs[] = {I::WorkerCall,    I::GraceOver,  I::UpdateDue,        I::WorkEnded,   I::HookFailed,
                     I::StopClicked,   I::NotInput,   I::ControlTimer,     I::EscapePress, I::EscapeOther,
                     I::ForStopButton, I::OtherInput, I::ShortcutOverride, I::PressToEnd};

// One transition: in State, Input asks the caller for Action and leaves the machine in Next.
struct TRow {
    S State;
    I Input;
    A Action;
    S Next;
};

// Every state against every input: the whole machine.
const TRow kTable[] = {
    // Within the grace time only the worker's calls run; every event waits in its queue.
    {S::Unseen, I::WorkerCall, A::RunCall, S::Unseen},
    {S::Unseen, I::GraceOver, A::ShowProgress, S::Shown},
    {S::Unseen, I::UpdateDue, A::Nothing, S::Unseen},
    {S::Unseen, I::WorkEnded, A::Nothing, S::Done},
    {S::Unseen, I::HookFailed, A::Abandon, S::Faulted},
    {S::Unseen, I::StopClicked, A::Nothing, S::Unseen},
    {S::Unseen, I::NotInput, A::Leave, S::Unseen},
    {S::Unseen, I::ControlTimer, A::Leave, S::Unseen},
    {S::Unseen, I::EscapePress, A::Leave, S::Unseen},
    {S::Unseen, I::EscapeOther, A::Leave, S::Unseen},
    {S::Unseen, I::ForStopButton, A::Leave, S::Unseen},
    {S::Unseen, I::ShortcutOverride, A::Leave, S::Unseen},
    {S::Unseen, I::OtherInput, A::Leave, S::Unseen},
    {S::Unseen, I::PressToEnd, A::Leave, S::Unseen},
    // Shown: paints run, Esc and Stop stop the work, other input waits.
    {S::Shown, I::WorkerCall, A::RunCall, S::Shown},
    {S::Shown, I::GraceOver, A::Nothing, S::Shown},
    {S::Shown, I::UpdateDue, A::UpdateProgress, S::Shown},
    {S::Shown, I::WorkEnded, A::EndShown, S::Done},
    {S::Shown, I::HookFailed, A::Abandon, S::Faulted},
    {S::Shown, I::StopClicked, A::StopWork, S::Stopping},
    {S::Shown, I::NotInput, A::Handle, S::Shown},
    {S::Shown, I::ControlTimer, A::Hold, S::Shown},
    {S::Shown, I::EscapePress, A::StopWork, S::Stopping},
    {S::Shown, I::EscapeOther, A::Swallow, S::Shown},
    {S::Shown, I::ForStopButton, A::Handle, S::Shown},
    {S::Shown, I::ShortcutOverride, A::Swallow, S::Shown},
    {S::Shown, I::OtherInput, A::Hold, S::Shown},
    {S::Shown, I::PressToEnd, A::StopAndHold, S::Stopping},
    // Stopping is shown as before; a second Esc or Stop asks again.
    {S::Stopping, I::WorkerCall, A::RunCall, S::Stopping},
    {S::Stopping, I::GraceOver, A::Nothing, S::Stopping},
    {S::Stopping, I::UpdateDue, A::UpdateProgress, S::Stopping},
    {S::Stopping, I::WorkEnded, A::EndShown, S::Done},
    {S::Stopping, I::HookFailed, A::Abandon, S::Faulted},
    {S::Stopping, I::StopClicked, A::StopWork, S::Stopping},
    {S::Stopping, I::NotInput, A::Handle, S::Stopping},
    {S::Stopping, I::ControlTimer, A::Hold, S::Stopping},
    {S::Stopping, I::EscapePress, A::StopWork, S::Stopping},
    {S::Stopping, I::EscapeOther, A::Swallow, S::Stopping},
    {S::Stopping, I::ForStopButton, A::Handle, S::Stopping},
    {S::Stopping, I::ShortcutOverride, A::Swallow, S::Stopping},
    {S::Stopping, I::OtherInput, A::Hold, S::Stopping},
    {S::Stopping, I::PressToEnd, A::StopAndHold, S::Stopping},
    // Done: the windows take their events again; only Hide can still fail.
    {S::Done, I::WorkerCall, A::Nothing, S::Done},
    {S::Done, I::GraceOver, A::Nothing, S::Done},
    {S::Done, I::UpdateDue, A::Nothing, S::Done},
    {S::Done, I::WorkEnded, A::Nothing, S::Done},
    {S::Done, I::HookFailed, A::Abandon, S::Faulted},
    {S::Done, I::StopClicked, A::Nothing, S::Done},
    {S::Done, I::NotInput, A::Handle, S::Done},
    {S::Done, I::ControlTimer, A::Handle, S::Done},
    {S::Done, I::EscapePress, A::Handle, S::Done},
    {S::Done, I::EscapeOther, A::Handle, S::Done},
    {S::Done, I::ForStopButton, A::Handle, S::Done},
    {S::Done, I::ShortcutOverride, A::Handle, S::Done},
    {S::Done, I::OtherInput, A::Handle, S::Done},
    {S::Done, I::PressToEnd, A::Handle, S::Done},
    // Faulted: the worker's calls run until it ends, nothing else; it stays faulted.
    {S::Faulted, I::WorkerCall, A::RunCall, S::Faulted},
    {S::Faulted, I::GraceOver, A::Nothing, S::Faulted},
    {S::Faulted, I::UpdateDue, A::Nothing, S::Faulted},
    {S::Faulted, I::WorkEnded, A::Nothing, S::Faulted},
    {S::Faulted, I::HookFailed, A::Nothing, S::Faulted},
    {S::Faulted, I::StopClicked, A::Nothing, S::Faulted},
    {S::Faulted, I::NotInput, A::Leave, S::Faulted},
    {S::Faulted, I::ControlTimer, A::Leave, S::Faulted},
    {S::Faulted, I::EscapePress, A::Leave, S::Faulted},
    {S::Faulted, I::EscapeOther, A::Leave, S::Faulted},
    {S::Faulted, I::ForStopButton, A::Leave, S::Faulted},
    {S::Faulted, I::ShortcutOverride, A::Leave, S::Faulted},
    {S::Faulted, I::OtherInput, A::Leave, S::Faulted},
    {S::Faulted, I::PressToEnd, A::Leave, S::Faulted},
};

// Names a pair by its enumerators' numeric values, because scoped enumerations do not convert to
// text. To find the row of a failure, match the numbers with the declarations of the enumerations.
std::string NameOf(S state, I input)
{
    return "state " + std::to_string(static_cast<int>(state)) + ", input " + std::to_string(static_cast<int>(input));
}

// The machine is checked as a pure function: BesideUiStep takes a state and an input and gives the
// action and the next state, with nothing kept between calls. So the rows can be tested in any
// order. Five states and 14 inputs make 70 rows.
TEST(BesideUiStates, EveryInputInEveryState)
{
    for (const TRow& row : kTable) {
        SCOPED_TRACE(NameOf(row.State, row.Input));
        const TBesideUiStep step = BesideUiStep(row.State, row.Input);
        EXPECT_EQ(step.Action, row.Action);
        EXPECT_EQ(step.Next, row.Next);
    }
    // The table leaves out no pair and names none twice.
    for (const S state : kStates) {
        // The first loop proves only that the rows present are right. This one goes the other way,
        // from each pair to its rows.
        for (const I input : kInputs) {
            int rows = 0;
            for (const TRow& row : kTable)
                rows += row.State == state && row.Input == input;
            // 0 means a pair was forgotten; 2 means it was entered twice, perhaps with different
            // results.
            EXPECT_EQ(rows, 1) << NameOf(state, input);
        }
    }
}

// Whatever came before, the worker is never left waiting on a call while it may
// still run (the thread would hang), and a stop is asked only by Esc or Stop, a
// press on the picture during Start, or after a hook failed.
TEST(BesideUiStates, WorkThatRunsIsServedAndStoppedOnlyOnRequest)
{
    for (const S state : kStates) {
        // Done is left out because the work has ended by then, and a worker call there gives
        // Nothing. Faulted stays in: after a hook has failed the worker may still be running and
        // waiting for an answer.
        if (state != S::Done) {
            EXPECT_EQ(BesideUiStep(state, I::WorkerCall).Action, A::RunCall) << NameOf(state, I::WorkerCall);
        }
        for (const I input : kInputs) {
            // The checks run from the action back to the input, not the other way round. Esc does
            // not stop the work in each state: in Unseen it is left in the queue, and in Done it
            // is handled as usual.
            const A action = BesideUiStep(state, input).Action;
            if (action == A::StopWork) {
                EXPECT_TRUE(input == I::EscapePress || input == I::StopClicked) << NameOf(state, input);
            }
            // Unlike StopWork, this action also keeps the press, so it is tied to the one input
            // that has to be acted on after the work ends.
            if (action == A::StopAndHold) {
                EXPECT_EQ(input, I::PressToEnd) << NameOf(state, input);
            }
            // A failed hook abandons the work once. In Faulted the same input gives Nothing, so a
            // second failure does not start the abandoning again.
            if (action == A::Abandon) {
                EXPECT_EQ(input, I::HookFailed);
            }
        }
    }
}

// The table checks single steps; these walks check that TBesideUiStates carries the state from one
// input to the next. The same input can give different actions along a walk: in the long run
// OtherInput is held while the progress is shown and handled after the work has ended.
TEST(BesideUiStates, WalksOfARun)
{
    // Actions holds one entry for each entry of Inputs, in the same order. The state moves on
    // before the caller carries out the action, so a failure in Show arrives in Shown and one in
    // Hide arrives in Done. That is why Done must still accept HookFailed. In the last walk the
    // repeated WorkEnded changes nothing, since Faulted is never left.
    const struct {
        const char* Name;
        std::vector<I> Inputs;
        std::vector<A> Actions;
        S End;
    } walks[] = {
        {"ends within the grace time: as if run inside the handler",
         {I::WorkerCall, I::OtherInput, I::WorkerCall, I::WorkEnded},
         {A::RunCall, A::Leave, A::RunCall, A::Nothing},
         S::Done},
        {"runs long and ends",
         {I::GraceOver, I::NotInput, I::OtherInput, I::ControlTimer, I::UpdateDue, I::WorkerCall, I::WorkEnded,
          I::OtherInput},
         {A::ShowProgress, A::Handle, A::Hold, A::Hold, A::UpdateProgress, A::RunCall, A::EndShown, A::Handle},
         S::Done},
        {"Esc stops it",
         {I::GraceOver, I::ShortcutOverride, I::EscapeOther, I::EscapePress, I::EscapeOther, I::OtherInput,
          I::WorkEnded},
         {A::ShowProgress, A::Swallow, A::Swallow, A::StopWork, A::Swallow, A::Hold, A::EndShown},
         S::Done},
        {"Stop stops it",
         {I::GraceOver, I::ForStopButton, I::ForStopButton, I::StopClicked, I::WorkEnded},
         {A::ShowProgress, A::Handle, A::Handle, A::StopWork, A::EndShown},
         S::Done},
        {"a drag on the picture stops it and waits for its end",
         {I::GraceOver, I::PressToEnd, I::OtherInput, I::OtherInput, I::WorkEnded, I::OtherInput},
         {A::ShowProgress, A::StopAndHold, A::Hold, A::Hold, A::EndShown, A::Handle},
         S::Done},
        {"Show throws",
         {I::GraceOver, I::HookFailed, I::WorkerCall, I::EscapePress, I::WorkEnded},
         {A::ShowProgress, A::Abandon, A::RunCall, A::Leave, A::Nothing},
         S::Faulted},
        {"Hide throws",
         {I::GraceOver, I::WorkEnded, I::HookFailed, I::WorkEnded},
         {A::ShowProgress, A::EndShown, A::Abandon, A::Nothing},
         S::Faulted},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.Name);
        // A new machine for each walk, as the state left by the one before would change the
        // actions.
        TBesideUiStates states;
        EXPECT_EQ(states.State(), S::Unseen);
        std::vector<A> actions;
        // Take does two things at once: it returns the action and moves the state. Each input must
        // therefore be passed exactly once.
        for (const I input : walk.Inputs)
            actions.push_back(states.Take(input));
        // Comparing whole vectors also catches a walk whose Inputs and Actions differ in length.
        EXPECT_EQ(actions, walk.Actions);
        // Checked apart from the actions, because Nothing is the last action both of a walk that
        // ends in Done and of walks that end in Faulted.
        EXPECT_EQ(states.State(), walk.End);
    }
}

}  // namespace
