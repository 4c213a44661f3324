#pragma once
// What the panel's texts mean to a render: ReadPanel, which every render runs
// first, and SetY2, which keeps the top of the world window in step with the view
// window's proportions.

#include "panel/panel_texts.h"
#include "render/surface_render.h"
#include "render/view3d.h"

#include <string>

// Converts texts into view's window, limits, light angles and eye distance and
// into reading's formula texts and viewing angles, in the panel's order: the
// eight limits as six-byte reals, the formulas as Latin-1, the spin values as
// angles, the light angles and the distance as doubles, then the parameters' values
// t, j and c as the limits are read. A value too large for its
// destination throws FloatFault(Overflow); the destinations written before keep
// their new values, the later ones their old values.
void ReadPanel(const TPanelTexts& texts, TView3D& view, TSurfaceInputs& reading);

// typed (UTF-8) as the panel reads a limit of the world window or of r and s, and a
// parameter's value or range: TextToReal, then rounded to a six-byte real. A value
// beyond the double's range throws FloatFault(Overflow).
double ReadLimitText(const std::string& typed);

// typed (UTF-8) as the panel reads a light angle, the eye distance or a window edge
// for SetY2: the edit's Latin-1 text (its first kEditMaxLength units) through
// TextToDouble. A value beyond the double's range throws FloatFault(Overflow).
double ReadDoubleText(const std::string& typed);

// SetY2's arithmetic: stores X1, X2 and Y1 of texts into view as doubles, derives
// Y2 = clientHeight * (X2 - X1) / clientWidth + Y1 (in extended precision, in this
// order), stores it into view and returns it as EditY2's text ("10.00"). A client
// width of 0 throws FloatFault(DivisionByZero) (InvalidOperation when the height
// is 0 too); view's Y2 then keeps its value.
std::string SetY2(const TPanelTexts& texts, int clientHeight, int clientWidth, TView3D& view);
