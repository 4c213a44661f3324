#pragma once
// The tooltips of the control panel's inputs, which are their accessible
// descriptions too, and their accessible names.

class TControl_Panel;

// Gives every input and command of panel its tooltip (what it is, its unit and
// its default) and every input its accessible name, from the label beside it.
void SetPanelHints(TControl_Panel& panel);
