#pragma once
// The parameters t, j and c in motion: a slider's position as a value the panel
// holds, the value's place on the slider, and Play's running of t over its range
// and back. Values are held as the panel reads a parameter's text: six-byte reals.

#include "panel/panel_texts.h"

#include <optional>
#include <string>

// The value at position (0 .. positions) of a slider over from .. to: from + (to -
// from) position / positions, formed in extended precision and rounded to a
// six-byte real; its text (LimitText) reads back to it. nullopt when it passes the
// double's range.
std::optional<std::string> ParameterTextAt(double from, double to, int position, int positions);

// The slider position nearest value over from .. to (a range given backwards runs
// backwards), kept within 0 .. positions; 0 for an empty range or a value that is
// no number.
int PositionOf(double value, double from, double to, int positions);

// Where Play stands after seconds, as a share of the range: from 0 up to 1 in
// halfPeriod seconds, back down to 0 in as many, and again.
double PlayShare(double seconds, double halfPeriod);

// Whether any of texts' formulas reads t, j or c.
bool FormulasUseParameters(const TPanelTexts& texts);

// A parameter's value and range read from texts as the panel reads them; nullopt
// when one passes the double's range.
struct TParameterReading {
    double Value = 0;
    double From = 0;
    double To = 0;
};
std::optional<TParameterReading> ReadParameter(const std::string& value, const std::string& from,
                                               const std::string& to);
