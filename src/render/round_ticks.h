#pragma once
// The ticks of an axis: three to six round values (1, 2 or 5 times a power of ten
// apart) from a round value at or below the axis's low end to one at or above its
// high end, and their labels as the round numbers they are.

#include <string>

struct TRoundTicks {
    int Count = 0;        // ticks, 3 .. 6; 0 when the range has none (not finite)
    long long First = 0;  // the first tick is First * Mantissa * 10^Exponent
    int Mantissa = 1;     // the step between ticks: Mantissa * 10^Exponent,
    int Exponent = 0;     // Mantissa 1, 2 or 5
};

// The ticks covering low .. high (either order). Equal ends get a range of one
// around them; a range not finite, or beyond 1e300, gets no ticks.
TRoundTicks RoundTicks(double low, double high);

// The value of tick i (0 .. Count - 1), the double nearest the round number.
double TickValue(const TRoundTicks& ticks, int i);

// The label of tick i: its round number in the fewest digits ("0.3", "-15",
// "2000000"), in powers of ten from ten million up and below 0.00001 ("1.5e-7").
std::string TickLabel(const TRoundTicks& ticks, int i);
