#pragma once
// The letters of a formula that read as (nearly) nothing, without a word from the
// engine: a reader who wants to be strict about a formula asks here.

#include <string>
#include <string_view>

// Letters of a formula, lower case, each once, in the order met.
struct TStrayLetters {
    // Variables other than r, s and the parameters t, j, c (so x, y, z, n): the
    // surface never sets them, so they always stand for 0.
    std::string ZeroVariables;
    // Letters that name no variable, function or constant: each is an operand
    // whose number no marker filled, 1e-20.
    std::string Unknown;
    // Any other character that is no part of the language ("@", ",", a blank;
    // bytes as the engine reads them, so a character beyond Latin-1 is "?"):
    // an operand of 1e-20 too, or what ends the formula's reading.
    std::string Others;
    // The surface's parameters the formula reads (t, j, c): no stray letters, but
    // what makes it move.
    std::string Parameters;
};

// The stray letters and characters of formula as the engine reads it (function
// names, pi and the character a factorial's f skips are none); none when it cannot be read that far. Leaves the
// floating-point flags as it found them.
TStrayLetters StrayLetters(std::string_view formula);
