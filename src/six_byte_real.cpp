/*
 * Narrows a long double to a double; the cast does all the rounding.
 */
#include "six_byte_real.h"

double RoundToSixByteReal(long double value) { return static_cast<double>(value); }
