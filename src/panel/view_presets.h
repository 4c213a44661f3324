#pragma once
// The views the View menu and the keys go to: the standard views, each a pair
// of angles, and the view a surface came with.

#include "panel/panel_texts.h"
#include "panel/view_turn.h"

#include <string_view>

// A standard view: the angles it sets; the world window and the distance stay.
struct TStandardView {
    std::string_view Name;
    TViewAngles Angles;
};

inline constexpr TStandardView kStandardViews[] = {
    {"Default", {30, 25}},   // the panel's own view at start-up
    {"Front", {270, 0}},     // from the negative y axis: x to the right, z up
    {"Side", {0, 0}},        // from the positive x axis: y to the right, z up
    {"Top", {270, 90}},      // from above: x to the right, y up
    {"Bottom", {270, -90}},  // from below
};

// texts with the view of own in place: its viewing angles, eye distance and
// world window (the texts of its surface file, or the defaults); the formulas,
// ranges and light stay.
TPanelTexts WithViewOf(TPanelTexts texts, const TPanelTexts& own);
