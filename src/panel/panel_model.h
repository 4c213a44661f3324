#pragma once
// The panel's texts in one place: what the control panel's edits and the
// Parameters window show, what a drag, a view, a surface file or a slider writes,
// and what every render reads. Each text is shown by one widget, which reports
// every change of its text here (Take), so the model always equals what the
// widgets show; a write from anywhere else (SetTexts, SetText) is told to the
// listeners, which show it.

#include "panel/panel_texts.h"

#include <functional>
#include <string>
#include <vector>

class TPanelModel {
public:
    // Told the texts as they stand after a write from outside the widgets.
    using TListener = std::function<void(const TPanelTexts& texts)>;

    // The panel at start-up: the default texts.
    TPanelModel() = default;
    TPanelModel(const TPanelModel&) = delete;
    TPanelModel& operator=(const TPanelModel&) = delete;

    // The texts as the widgets show them.
    const TPanelTexts& Texts() const { return texts_; }

    // Replaces every text; the listeners are told if any text changed.
    void SetTexts(const TPanelTexts& texts);
    // Replaces the text field names (&TPanelTexts::X1); the listeners are told if it changed.
    void SetText(std::string TPanelTexts::*field, const std::string& text);
    // A widget's report of the text it now shows for field: stored, and told to
    // nobody, since the one widget that shows it shows it already.
    void Take(std::string TPanelTexts::*field, const std::string& text);

    // listener is told of every write from now on, after those added before it.
    // A write a listener makes is told to every listener before the first write's
    // later listeners hear of it; each is handed the texts as they then stand.
    void Listen(TListener listener);

private:
    void Tell();

    TPanelTexts texts_;
    std::vector<TListener> listeners_;
};
