/*
 * Holds the one copy of the texts and calls the listeners only when SetTexts or SetText changes
 * it; that comparison also ends the round when a listener writes back the text it was just told.
 */
#include "panel/panel_model.h"

#include <utility>

void TPanelModel::SetTexts(const TPanelTexts& texts)
{
    if (texts_ == texts)
        return;
    texts_ = texts;
    Tell();
}

void TPanelModel::SetText(std::string TPanelTexts::*field, const std::string& text)
{
    if (texts_.*field == text)
        return;
    texts_.*field = text;
    Tell();
}

void TPanelModel::Take(std::string TPanelTexts::*field, const std::string& text) { texts_.*field = text; }

void TPanelModel::Listen(TListener listener) { listeners_.push_back(std::move(listener)); }

void TPanelModel::Tell()
{
    // By index, and texts_ read afresh for each: a listener may write again.
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i](texts_);
}
