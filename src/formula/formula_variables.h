#pragma once
// The nine formula variables, in the order the formula form declares them. The
// renders write ParamR and ParamS; nothing writes the others, so X, Y, Z, T, J, C
// and N always stand for 0. The formula engine only reads them.

#include <cstdint>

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
