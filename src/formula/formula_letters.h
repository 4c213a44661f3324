#pragma once
// The letters of a formula that read as (nearly) nothing, without a word from the
// engine: a reader who wants to be strict about a formula asks here.

#include <string>
#include <string_view>

// Letters of a formula, lower case, each once, in the order met.
struct TStrayLetters {
    // Variables other than r and s (x, y, z, t, j, c, n): the surface never sets
    // them, so they always stand for 0.
    std::string ZeroVariables;
    // Letters that name no variable, function or constant: each is an operand
    // whose number no marker filled, 1e-20.
    std::string Unknown;
};

// The stray letters of formula as the engine reads it (function names and pi
// are no stray letters); none when it cannot be read that far. Leaves the
// floating-point flags as it found them.
TStrayLetters StrayLetters(std::string_view formula);
