/*
 * Runs the window for the parameters t, j and c, with the panel's model as the one place where
 * their texts live. Typing goes from an edit to the model; a slider or Play computes a text,
 * writes it to the model and then asks for a render through RenderTexts. The model's listener,
 * ShowTexts, brings changes back to the edits and sliders. ownWrite_ marks the window's own
 * writes, so that a slider just moved is not placed again from its rounded text.
 */
#include "program/parameters_form.h"

#include "panel/parameter_motion.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// Where each row's texts live in the panel's texts.
struct TRowTexts {
    const char* Name;
    std::string TPanelTexts::*Value;
    std::string TPanelTexts::*From;
    std::string TPanelTexts::*To;
};
// The order fixes the row numbers used throughout: Play and Tick take row 0 to be t.
constexpr TRowTexts kRowTexts[] = {
    {"t", &TPanelTexts::T, &TPanelTexts::T1, &TPanelTexts::T2},
    {"j", &TPanelTexts::J, &TPanelTexts::J1, &TPanelTexts::J2},
    {"c", &TPanelTexts::C, &TPanelTexts::C1, &TPanelTexts::C2},
};

// Row's value and range as texts give them.
std::optional<TParameterReading> ReadRow(const TPanelTexts& texts, int row)
{
    // row must be 0 to 2. The result is empty when ReadParameter gives no reading, so callers test
    // it before use.
    const TRowTexts& place = kRowTexts[row];
    return ReadParameter(texts.*place.Value, texts.*place.From, texts.*place.To);
}

constexpr int kRowTop = 28;
constexpr int kRowHeight = 30;

}  // namespace

TParametersForm::TParametersForm(TPanelModel& model) : model_(model)
{
    DesignVisible = false;
    SetCaption("Parameters");
    SetClientWidth(268);  // below the panel, clear of the picture beside it
    // 28 + 3 * 30 + 40 = 158, which is just where Note ends: it starts at 122 and is 36 high.
    SetClientHeight(kRowTop + 3 * kRowHeight + 40);
    auto label = [this](int left, int top, int width, const std::string& caption) {
        auto* text = Place(new TStaticText(this), left, top, width, 20);
        text->SetCaption(caption);
        return text;
    };
    label(124, 6, 50, "value");
    label(180, 6, 40, "from");
    label(224, 6, 40, "to");
    for (int row = 0; row < 3; ++row) {
        const int top = kRowTop + row * kRowHeight;
        TRow& r = Rows[row];
        const std::string name = kRowTexts[row].Name;
        r.Name = label(8, top + 2, 12, name);
        // The edits below start at 124, 180 and 224, the same as the three headings; a moved
        // column needs its heading moved too.
        r.Slider = Place(new TTrackBar(this, kSliderPositions), 20, top, 100, 24);
        r.Value = Place(new TEdit(this), 124, top, 52, 22);
        r.From = Place(new TEdit(this), 180, top, 40, 22);
        r.To = Place(new TEdit(this), 224, top, 40, 22);
        r.Slider->SetHint("Moves " + name + " over its range; the picture follows at once.");
        // The defaults in these hints are written by hand, unlike those of InputHint, so a changed
        // default must be changed here as well.
        r.Value->SetHint("What the formula variable " + name + " stands for (default 0).");
        r.From->SetHint("Where " + name + "'s range begins (default 0).");
        r.To->SetHint("Where " + name + "'s range ends (default 1).");
        r.Slider->OnChange = [this, row](TObject*) { SliderMoved(row); };
        r.Slider->OnDragBegin = [this](TObject*) {
            if (Moving)
                Moving(true);
        };
        r.Slider->OnDragEnd = [this](TObject*) {
            if (Moving)
                Moving(false);
        };
        for (TEdit* edit : {r.Value, r.From, r.To})
            edit->OnReturn = [this, row](TObject*) { EditReturned(row); };
        // The handlers keep this reference after the loop has ended, which works because it refers
        // to an element of the static table. row is captured by value for the same reason: the
        // loop variable is gone by then.
        const TRowTexts& place = kRowTexts[row];
        r.Value->OnTextChanged = [this, &place](const std::string& text) { model_.Take(place.Value, text); };
        r.From->OnTextChanged = [this, &place](const std::string& text) { model_.Take(place.From, text); };
        r.To->OnTextChanged = [this, &place](const std::string& text) { model_.Take(place.To, text); };
    }
    PlayButton = Place(new TButton(this), 8, kRowTop + 3 * kRowHeight + 8, 60, 24);
    PlayButton->SetCaption("Play");
    PlayButton->SetHint("Runs t over its range and back until Pause or Esc.");
    PlayButton->OnClick = [this](TObject*) { TogglePlay(); };
    Note = Place(new TStaticText(this), 76, kRowTop + 3 * kRowHeight + 4, 188, 36);
    Note->SetWordWrap(true);
    ContextMenu()->Add("&Play or Pause", "", [this](TObject*) { TogglePlay(); });
    ContextMenu()->Add("P&ause", "Esc", [this](TObject*) { Pause(); });
    timer_.SetInterval(kPlayTickMs);
    timer_.OnTimer = [this](TObject*) { Tick(); };
    // The first showing is done by hand; from then on the model calls ShowTexts.
    ShowTexts(model_.Texts());
    model_.Listen([this](const TPanelTexts& texts) { ShowTexts(texts); });
}

void TParametersForm::ShowTexts(const TPanelTexts& texts)
{
    for (int row = 0; row < 3; ++row) {
        const TRowTexts& place = kRowTexts[row];
        const TRow& r = Rows[row];
        // An edit that already shows the text is left alone, so the one being typed in is not set
        // again.
        if (r.Value->Text() != texts.*place.Value)
            r.Value->SetText(texts.*place.Value);
        if (r.From->Text() != texts.*place.From)
            r.From->SetText(texts.*place.From);
        if (r.To->Text() != texts.*place.To)
            r.To->SetText(texts.*place.To);
        if (!ownWrite_)
            PlaceSlider(row);
    }
}

// The flag is up just for the length of SetText, during which ShowTexts must not place the slider.
void TParametersForm::WriteValue(int row, const std::string& text)
{
    ownWrite_ = true;
    model_.SetText(kRowTexts[row].Value, text);
    ownWrite_ = false;
}

void TParametersForm::PlaceSlider(int row)
{
    const TRow& r = Rows[row];
    const std::optional<TParameterReading> read = ReadRow(model_.Texts(), row);
    const bool range = read && read->From != read->To;
    r.Slider->SetEnabled(range);  // an empty range gives the slider nowhere to go
    // Done even for an empty range, so the disabled slider still gets a position; without a
    // reading it stays where it was.
    if (read)
        r.Slider->SetPosition(PositionOf(read->Value, read->From, read->To, kSliderPositions));
}

// Turns the slider's position into a text on the range, then renders. Position 250 of 1000 asks
// for the point a quarter of the way from From to To. If the range cannot be read or no text
// results, neither the model nor the picture changes.
void TParametersForm::SliderMoved(int row)
{
    const std::optional<TParameterReading> read = ReadRow(model_.Texts(), row);
    if (!read)
        return;
    const std::optional<std::string> text =
        ParameterTextAt(read->From, read->To, Rows[row].Slider->Position(), kSliderPositions);
    if (!text)
        return;
    WriteValue(row, *text);
    DrawNow();
}

// The typed text has already reached the model through OnTextChanged, so Return just has to bring
// the slider into line and render.
void TParametersForm::EditReturned(int row)
{
    PlaceSlider(row);
    DrawNow();
}

void TParametersForm::DrawNow()
{
    if (RenderTexts)
        RenderTexts();
}

void TParametersForm::Play()
{
    const std::optional<TParameterReading> read = ReadRow(model_.Texts(), 0);
    if (!read || read->From == read->To) {
        Note->SetCaption("Play runs t over its range: give the range two different ends.");
        return;
    }
    Note->SetCaption("");
    // Play starts where t stands, going up the range.
    playOffset_ = kPlayHalfPeriod * PositionOf(read->Value, read->From, read->To, kSliderPositions) / kSliderPositions;
    playStart_ = std::chrono::steady_clock::now();
    PlayButton->SetCaption("Pause");
    if (Moving)
        Moving(true);
    timer_.SetEnabled(true);
}

void TParametersForm::Pause()
{
    // Esc can arrive when nothing is playing; returning here keeps Moving(false) from being sent
    // without a Play before it.
    if (!Playing())
        return;
    timer_.SetEnabled(false);
    PlayButton->SetCaption("Play");
    if (Moving)
        Moving(false);
}

// Takes the position from the time elapsed, not from a count of ticks, so slow renders make t jump
// farther rather than run slower. At 33 ms a tick, t moves about 16.5 of the 1000 positions. The
// range is read anew at each tick, so an edit to it takes effect during Play, and one that leaves
// no usable range pauses it.
void TParametersForm::Tick()
{
    const std::optional<TParameterReading> read = ReadRow(model_.Texts(), 0);
    if (!read || read->From == read->To) {
        Pause();
        return;
    }
    const double seconds =
        playOffset_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart_).count();
    const int position = static_cast<int>(std::lround(PlayShare(seconds, kPlayHalfPeriod) * kSliderPositions));
    const std::optional<std::string> text = ParameterTextAt(read->From, read->To, position, kSliderPositions);
    if (!text) {
        Pause();
        return;
    }
    // The slider has to be set here, because ShowTexts leaves it alone during WriteValue.
    Rows[0].Slider->SetPosition(position);
    WriteValue(0, *text);
    try {
        DrawNow();
    } catch (...) {
        Pause();  // a fault ends Play, and is reported once, as every fault is
        throw;
    }
}
