#pragma once
// --eval: one formula's value at given r and s, as the formula engine gives it.

#include "orvane-render/command_line.h"

// Prints the value (17 significant digits) and the engine's error text, if any,
// on standard output; a fault's message on standard error. Returns the exit status.
// Throws RenderStopped when a stop is asked (a whole power of many steps).
int EvaluateFormula(const TToolCommand& command);
