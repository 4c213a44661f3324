/*
 * Builds a window with one combo box for each picture option and turns its rows into a
 * TPictureOptions and back. The table of row designs drives the layout, and a row's index ties its
 * design, its box and its option key together. ShowOptions fills the boxes from options, and the
 * two style buttons use it too. OK reads the boxes through ReadOptions and, when each one parses,
 * hides the window and hands the result to OnApply.
 */
#include "program/picture_options_form.h"

#include "panel/picture_option_texts.h"
#include "platform/dialogs.h"

#include <string>

namespace {

// A row: what it is called, the values it offers, whether it takes a typed one,
// and its tooltip. In the order of EveryPictureOptionText's keys.
struct TRowDesign {
    const char* Label;
    std::vector<std::string> Choices;
    bool Typed;
    const char* Hint;
};

// A row added, removed or moved here must match EveryPictureOptionText: ShowOptions and
// ReadOptions pair the two by index alone, so a mismatch would put values under the wrong label or
// index past the end.
const TRowDesign kRowDesigns[] = {
    {"Edges", {"skip", "clip"}, false, "clip: a facet that crosses the picture's edge is clipped, not left out."},
    {"Both sides lit", {"off", "on"}, false, "on: a facet seen from its back is lit as its front would be."},
    {"Colour by", {"sides", "height", "r", "s"}, false, "The facets' colour: the side seen, or a map of z, r or s."},
    {"Colour map", {"viridis", "cividis"}, false, "The map that colours by height, r or s."},
    {"Side colours", {"#8febff,#ffbc70"}, true, "The front and the back colour, #rrggbb,#rrggbb."},
    {"Axes", {"none", "box", "triad"}, false, "A box with named axes and ticks, or a small triad in a corner."},
    {"Grid", {"80x20", "160x40", "400x100"}, true, "r and s sampled in R x S steps."},
    {"Size", {"600", "window", "1200", "2400"}, true, "The picture's side in pixels, 300 to 4800, or the window's."},
    {"Smooth", {"1", "2", "4"}, false, "Samples per pixel across and down for saved pictures and GIFs."},
};

constexpr int kRowTop = 8;
constexpr int kRowHeight = 28;
constexpr int kLabelWidth = 96;
constexpr int kBoxWidth = 150;

}  // namespace

TPictureOptionsForm::TPictureOptionsForm()
{
    DesignVisible = false;
    SetCaption("Picture Options");
    const int rows = static_cast<int>(std::size(kRowDesigns));
    // With the nine rows above this is 8 + 9 * 28 + 8 = 268, and the client height becomes 268 +
    // 60 + 4 = 332 for two lines of buttons.
    const int buttonsTop = kRowTop + rows * kRowHeight + 8;
    // 8 + 96 + 150 + 8 = 262, which also holds two buttons side by side: the right one spans 134
    // to 254 and leaves the same margin of 8.
    SetClientWidth(8 + kLabelWidth + kBoxWidth + 8);
    SetClientHeight(buttonsTop + 2 * 30 + 4);
    for (int row = 0; row < rows; ++row) {
        const TRowDesign& design = kRowDesigns[row];
        const int top = kRowTop + row * kRowHeight;
        auto* label = Place(new TStaticText(this), 8, top + 3, kLabelWidth, 20);
        label->SetCaption(design.Label);
        auto* box = Place(new TComboBox(this, design.Choices, design.Typed), 8 + kLabelWidth, top, kBoxWidth, 24);
        box->SetHint(design.Hint);
        box->SetAccessibleName(design.Label);
        // Pushed in table order, so that Rows[row] belongs to kRowDesigns[row].
        Rows.push_back(box);
    }
    const auto button = [this](int left, int top, const std::string& caption, const std::string& hint) {
        auto* made = Place(new TButton(this), left, top, 120, 26);
        made->SetCaption(caption);
        made->SetHint(hint);
        return made;
    };
    AsSpecifiedButton = button(8, buttonsTop, "As specified", "Every option off: the picture as always.");
    ClearButton = button(134, buttonsTop, "Clear",
                         "Clipped edges, both sides lit, colour by height, the triad, 160 x 40 steps, the window's "
                         "size.");
    OkButton = button(8, buttonsTop + 30, "OK", "Draws the picture with these options.");
    CancelButton = button(134, buttonsTop + 30, "Cancel", "Closes the window; the picture stays as it is.");
    // The style buttons only rewrite the rows. Nothing reaches OnApply until OK is pressed, so
    // Cancel still drops the choice.
    AsSpecifiedButton->OnClick = [this](TObject*) { ShowOptions(PictureOfStyle(TPictureStyle::AsAlways, true)); };
    ClearButton->OnClick = [this](TObject*) { ShowOptions(PictureOfStyle(TPictureStyle::Clear, true)); };
    OkButton->OnClick = [this](TObject*) { Ok(); };
    CancelButton->OnClick = [this](TObject*) { Hide(); };
}

void TPictureOptionsForm::ShowOptions(const TPictureOptions& options)
{
    const auto texts = EveryPictureOptionText(options);
    for (std::size_t row = 0; row < Rows.size(); ++row)
        Rows[row]->SetText(texts[row].second);
}

std::optional<TPictureOptions> TPictureOptionsForm::ReadOptions() const
{
    // Only the keys are used from this list; the values of the default options are ignored.
    const auto keys = EveryPictureOptionText({});
    TPictureOptions options;
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        // Each call adds one row's value to the same options object. The first problem ends the
        // loop, and the half-filled object is dropped rather than returned.
        const std::string problem = ReadPictureOption(keys[row].first, Rows[row]->Text(), options);
        if (!problem.empty()) {
            ShowWarning(std::string(kRowDesigns[row].Label) + " " + problem + ".");
            return std::nullopt;
        }
    }
    return options;
}

void TPictureOptionsForm::Ok()
{
    const std::optional<TPictureOptions> options = ReadOptions();
    if (!options)
        return;
    // Reached only with every row read, so a refused value keeps the window open for correction.
    // The window is hidden before OnApply runs, and an unset OnApply is skipped.
    Hide();
    if (OnApply)
        OnApply(*options);
}
