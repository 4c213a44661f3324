#pragma once
// The pixels of a line between two pixel positions, by midpoint steps: what
// DrawLine sets, and what the span fill takes as a triangle's outline.

#include "render/geometry_types.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

// Calls visit(x, y) for every pixel of the line from P to Q, from the left end to
// the right one, max(|dx|, |dy|) + 1 pixels in all: the same set from either end.
// Steps go along the major axis; at error 0 the minor coordinate waits. Vertical,
// horizontal and diagonal lines need no cases of their own: the two loops give
// them exactly.
template <class Visit>
[[gnu::always_inline]] inline void WalkLine(TPixelPos P, TPixelPos Q, Visit visit)
{
    if (Q.x < P.x)
        std::swap(P, Q);
    const std::int64_t dx = std::int64_t{Q.x} - P.x;  // 0 or more
    const std::int64_t dy = std::int64_t{Q.y} - P.y;
    const std::int64_t ady = std::abs(dy);
    const std::int64_t yStep = dy > 0 ? 1 : -1;
    std::int64_t x = P.x;
    std::int64_t y = P.y;
    visit(x, y);
    // The minor step is taken without a branch: whether it comes follows the slope's
    // digits, which no branch predictor guesses, and short lines are all a render has.
    if (ady > dx) {  // steep: one pixel per row
        std::int64_t e = 2 * dx - ady;
        for (std::int64_t i = 0; i < ady; ++i) {
            y += yStep;
            const std::int64_t minor = e > 0;
            x += minor;
            e += 2 * dx - (2 * ady & -minor);
            visit(x, y);
        }
    } else {  // shallow: one pixel per column
        std::int64_t e = 2 * ady - dx;
        for (std::int64_t i = 0; i < dx; ++i) {
            ++x;
            const std::int64_t minor = e > 0;
            y += yStep & -minor;
            e += 2 * ady - (2 * dx & -minor);
            visit(x, y);
        }
    }
}

// Calls visitRow(y, first, last) once for every row the line from P to Q crosses,
// from the left end's row on: columns first to last are the pixels WalkLine visits in
// that row. A shallow line's row changes at known columns: the m-th change of row
// comes at the first step j with 2 |dy| j > dx (2m - 1), found here by keeping that
// quotient and its remainder, so each row costs one visit, not one per pixel.
template <class VisitRow>
[[gnu::always_inline]] inline void WalkLineRows(TPixelPos P, TPixelPos Q, VisitRow visitRow)
{
    if (Q.x < P.x)
        std::swap(P, Q);
    const std::int64_t dx = std::int64_t{Q.x} - P.x;
    const std::int64_t dy = std::int64_t{Q.y} - P.y;
    const std::int64_t ady = std::abs(dy);
    if (ady > dx) {  // steep: one pixel per row
        WalkLine(P, Q, [&visitRow](std::int64_t x, std::int64_t y) { visitRow(y, x, x); });
        return;
    }
    const std::int64_t yStep = dy > 0 ? 1 : -1;
    if (ady == 0) {
        visitRow(std::int64_t{P.y}, std::int64_t{P.x}, std::int64_t{Q.x});
        return;
    }
    // The first step of row m + 1 is j = floor(dx (2m + 1) / (2 |dy|)) + 1.
    const std::int64_t divisor = 2 * ady;
    const std::int64_t wholeGain = (2 * dx) / divisor;  // what the numerator's 2 dx adds
    const std::int64_t restGain = (2 * dx) % divisor;
    std::int64_t quotient = dx / divisor;
    std::int64_t rest = dx % divisor;
    std::int64_t y = P.y;
    std::int64_t first = P.x;
    for (std::int64_t m = 0; m < ady; ++m) {
        const std::int64_t next = P.x + quotient + 1;
        visitRow(y, first, next - 1);
        first = next;
        y += yStep;
        quotient += wholeGain;
        rest += restGain;
        const std::int64_t carry = rest >= divisor;
        quotient += carry;
        rest -= divisor & -carry;
    }
    visitRow(y, first, std::int64_t{Q.x});
}

// The columns first to last that WalkLine visits in row y of the line from P to Q,
// found from y alone, so that a line reaching far outside the frame buffer costs
// nothing for the rows it is not asked about. Precondition: y lies between P.y and
// Q.y. Products of two 33-bit numbers are formed in 128 bits.
inline void LineColumnsInRow(TPixelPos P, TPixelPos Q, std::int64_t y, std::int64_t& first, std::int64_t& last)
{
    if (Q.x < P.x)
        std::swap(P, Q);
    const std::int64_t dx = std::int64_t{Q.x} - P.x;
    const std::int64_t dy = std::int64_t{Q.y} - P.y;
    const std::int64_t ady = std::abs(dy);
    if (ady == 0) {
        first = P.x;
        last = Q.x;
        return;
    }
    using Wide = __int128;
    const Wide m = dy > 0 ? y - P.y : P.y - y;  // the row's index from P's, 0 .. ady
    const Wide divisor = Wide{2} * ady;
    if (ady > dx) {  // steep: after m rows WalkLine has taken ceil((2 dx m - ady) / (2 ady)) minor steps
        first = last = P.x + static_cast<std::int64_t>((Wide{2} * dx * m + ady - 1) / divisor);
        return;
    }
    // Shallow: row m runs from step floor(dx (2m - 1) / (2 ady)) + 1 to floor(dx (2m + 1) / (2 ady)).
    first = m == 0 ? std::int64_t{P.x} : P.x + static_cast<std::int64_t>(dx * (2 * m - 1) / divisor) + 1;
    last = m == ady ? std::int64_t{Q.x} : P.x + static_cast<std::int64_t>(dx * (2 * m + 1) / divisor);
}
