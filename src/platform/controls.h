#pragma once
// The simple controls of our windowing layer: buttons, labels, single-line edits
// and the bevelled panel.

#include "platform/control.h"

#include <functional>
#include <string>

class TButton : public TControl {
public:
    explicit TButton(TWinControl* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TNotifyEvent OnClick;  // a completed click, or Space while focused
};

class TStaticText : public TControl {
public:
    explicit TStaticText(TWinControl* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetFont(const TFontSpec& font);
    // A wrapped label keeps its size; any other grows to fit its caption.
    void SetWordWrap(bool wrap);

private:
    void FitText();
    bool autoSize_ = true;
};

class TEdit : public TControl {
public:
    explicit TEdit(TWinControl* parent);
    // The text in UTF-8.
    std::string Text() const;
    void SetText(const std::string& text);
    // Scrolls the text to its start (the cursor before its first character), as
    // a long text set from outside is best read.
    void ShowStart();
    // From now on the tooltip is the whole text above about (TextHint), kept so
    // as the text changes.
    void SetHintWithText(const std::string& about);
    // The text as 8-bit Latin-1, each character outside Latin-1 replaced by "?".
    std::string AnsiText() const;
    // Runs when the focus moves from this edit to another control of its window,
    // before that control acts on the click or key that moved it.
    TNotifyEvent OnExit;
    // Runs when Return or Enter is pressed in the edit.
    TNotifyEvent OnReturn;
    // Runs with the new text at every change of the text, typed or set: for a copy
    // of the text that must always equal it.
    std::function<void(const std::string& text)> OnTextChanged;

private:
    std::string hintAbout_;  // what SetHintWithText keeps below the text
    bool hintFollowsText_ = false;
};

// A panel with a one-pixel raised bevel; controls aligned to its client area sit
// inside the bevel.
class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
};
