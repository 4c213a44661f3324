#pragma once
// The Picture Options window (View > Picture Options...): one row for each of the
// picture's options (its name and a list of its values; the colours, the grid and
// the size take a typed value too), the two styles that fill every row ("As
// specified", "Clear"), OK, which applies the rows, and Cancel. Rows whose value
// is out of its range are refused in a warning box naming the range, and the
// window stays open with nothing applied.

#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "render/picture_options.h"

#include <functional>
#include <optional>
#include <vector>

class TPictureOptionsForm : public TForm {
public:
    TPictureOptionsForm();

    // Shows the rows as options set them.
    void ShowOptions(const TPictureOptions& options);
    // The options the rows give; nothing, with a warning box naming the first row
    // out of range, when any is.
    std::optional<TPictureOptions> ReadOptions() const;

    // What OK applies: the options the rows give.
    std::function<void(const TPictureOptions&)> OnApply;

    std::vector<TComboBox*> Rows;  // in the order of EveryPictureOptionText's keys
    TButton* AsSpecifiedButton;
    TButton* ClearButton;
    TButton* OkButton;
    TButton* CancelButton;

private:
    void Ok();
};
