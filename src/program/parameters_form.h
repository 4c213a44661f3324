#pragma once
// The Parameters window: one row for each of the surface's parameters t, j and c
// (its name, a slider over its range, an edit with its value, the range's two
// ends), and Play, which runs t over its range and back until Pause or Esc. Its
// edits show the parameters' texts of the panel's model and report their changes
// to it; a slider and Play write the model.

#include "panel/panel_model.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

#include <chrono>
#include <functional>
#include <string>

class TParametersForm : public TForm {
public:
    // Shows model's parameters and keeps them; model outlives the window.
    explicit TParametersForm(TPanelModel& model);

    bool Playing() const { return timer_.Enabled(); }
    // Play runs t over its range and back, a full render at each tick (at most 30 a
    // second); a range whose ends read alike does not play, and Note says why.
    void Play();
    // Stops Play where it stands.
    void Pause();
    void TogglePlay() { Playing() ? Pause() : Play(); }

    // What the window asks of the control panel: the full render of the texts shown
    // (Plocha); a slider drag (or Play) beginning and ending, so that the views drawn
    // meanwhile are one step of Back and Forward.
    std::function<void()> RenderTexts;
    std::function<void(bool moving)> Moving;

    // One row a parameter.
    struct TRow {
        TStaticText* Name;
        TTrackBar* Slider;
        TEdit* Value;
        TEdit* From;
        TEdit* To;
    };
    TRow Rows[3];
    TButton* PlayButton;
    TStaticText* Note;  // why Play does not run; empty otherwise

    // A slider's positions: keys step by a hundredth of the range.
    static constexpr int kSliderPositions = 1000;
    // Play goes over the range in this many seconds, and back in as many.
    static constexpr double kPlayHalfPeriod = 2.0;
    // The ticks of Play: at most 30 renders a second.
    static constexpr int kPlayTickMs = 33;

private:
    // model's listener: shows the parameters' texts, the sliders where their values
    // stand (but for the window's own writes, whose slider stands already); starts
    // no render.
    void ShowTexts(const TPanelTexts& texts);
    // Writes text as row's value into the model, the row's slider left where it stands.
    void WriteValue(int row, const std::string& text);
    void SliderMoved(int row);
    void EditReturned(int row);
    void PlaceSlider(int row);
    void Tick();
    void DrawNow();

    TPanelModel& model_;
    bool ownWrite_ = false;  // WriteValue is under way
    TTimer timer_;
    std::chrono::steady_clock::time_point playStart_;
    double playOffset_ = 0;  // seconds into Play's cycle where it starts: where t stands
};
