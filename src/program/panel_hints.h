#pragma once
// The tooltips of the control panel's inputs.

class TControl_Panel;

// Gives every input and command of panel its tooltip: what it is, its unit and
// its default.
void SetPanelHints(TControl_Panel& panel);
