/*
 * Moves texts between the full set and the optional set by walking the field tables, whose member
 * pointers name the same input in both structures.
 */
#include "panel/panel_texts.h"

TGivenTexts AllGiven(const TPanelTexts& texts)
{
    TGivenTexts given;
    ForEachSurfaceField([&](const TPanelField& field) { given.*field.Given = texts.*field.Text; });
    return given;
}

TPanelTexts WithGiven(TPanelTexts texts, const TGivenTexts& given)
{
    ForEachSurfaceField([&](const TPanelField& field) {
        if (given.*field.Given)
            texts.*field.Text = *(given.*field.Given);
    });
    return texts;
}

TGivenTexts WithGiven(TGivenTexts texts, const TGivenTexts& later)
{
    // A text that later lacks leaves the earlier one standing; it does not clear it.
    ForEachSurfaceField([&](const TPanelField& field) {
        if (later.*field.Given)
            texts.*field.Given = later.*field.Given;
    });
    return texts;
}

void ApplyGiven(const TPanelTexts& shown, const TGivenTexts& given, const std::function<void(const TPanelTexts&)>& show,
                const std::function<void()>& deriveY2)
{
    // Showing comes first so that deriveY2 can work from the newly given X1, X2 and Y1.
    show(WithGiven(shown, given));
    if (!given.Y2)
        deriveY2();
}

const TPanelField* FindPanelField(std::string_view key)
{
    for (const TPanelField& field : kPanelFields) {
        if (field.Key == key)
            return &field;
    }
    for (const TPanelField& field : kParameterFields) {
        if (field.Key == key)
            return &field;
    }
    return nullptr;
}
