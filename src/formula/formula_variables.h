#pragma once
// The nine formula variables, in the order the formula form declares them. The
// renders write ParamR and ParamS; nothing writes the others, so X, Y, Z, T, J, C
// and N always stand for 0. The formula engine only reads them.

#include <cstdint>
#include <string_view>

struct TFormulaVariables {
    double ParamX = 0;
    double ParamY = 0;
    double ParamZ = 0;
    double ParamT = 0;
    double ParamJ = 0;
    double ParamR = 0;
    double ParamS = 0;
    double ParamC = 0;
    std::int32_t ParamN = 0;
};

// The letters that stand for the variables in a formula, in the order of the fields.
inline constexpr std::string_view kVariableLetters = "XYZTJRSCN";

// The value a variable letter stands for; any other letter reads ParamN.
inline double VariableValue(const TFormulaVariables& variables, unsigned char letter)
{
    switch (letter) {
    case 'X':
        return variables.ParamX;
    case 'Y':
        return variables.ParamY;
    case 'Z':
        return variables.ParamZ;
    case 'T':
        return variables.ParamT;
    case 'J':
        return variables.ParamJ;
    case 'R':
        return variables.ParamR;
    case 'S':
        return variables.ParamS;
    case 'C':
        return variables.ParamC;
    default:
        return variables.ParamN;  // 'N'
    }
}
