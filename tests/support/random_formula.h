#pragma once
// Random formula texts for the tests that run the engine on many of them.

#include <array>
#include <random>
#include <string>
#include <string_view>

// A random well-formed expression of the language, up to depth levels of parentheses.
inline std::string RandomExpression(std::mt19937& random, int depth)
{
    static const std::array<std::string_view, 10> operands = {"R",  "S", "PI", "2",     "0.5",
                                                              "10", "3", "0",  "1.5.2", "2R"};
    static const std::array<std::string_view, 12> functions = {"SIN", "COS",  "EXP", "LN",     "ARCTAN", "TAN",
                                                               "SQR", "SQRT", "ABS", "ARCSIN", "ARCCOS", "FA"};
    static const std::string_view operators = "+-*/^";
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::string expression;
    const std::size_t terms = 1 + pick(4);
    for (std::size_t term = 0; term < terms; ++term) {
        if (term > 0)
            expression += operators[pick(operators.size())];
        const std::size_t kind = depth > 0 ? pick(4) : 0;
        if (kind == 0)
            expression += operands[pick(operands.size())];
        else if (kind == 1)
            expression += "(" + RandomExpression(random, depth - 1) + ")";
        else if (kind == 2)
            expression += "(-" + RandomExpression(random, depth - 1) + ")";
        else
            expression +=
                std::string(functions[pick(functions.size())]) + "(" + RandomExpression(random, depth - 1) + ")";
    }
    return expression;
}

// A random formula of up to about 300 bytes, seeded: a third well-formed, a third
// well-formed with a few bytes changed, a third loose bytes leaning toward formula
// characters, with NUL and the code characters among them.
inline std::string RandomFormula(std::mt19937& random)
{
    static const std::string_view formulaChars = "0123456789.+-*/^()()RSrsPIXNSINCOSEXPLNARCTAQRTFBE \xC7\xC8\xD3";
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto looseByte = [&] {
        return std::bernoulli_distribution(0.9)(random) ? formulaChars[pick(formulaChars.size())]
                                                        : static_cast<char>(pick(256));
    };
    std::string formula;
    switch (pick(3)) {
    case 0:
        formula = RandomExpression(random, 3);
        break;
    case 1:
        formula = RandomExpression(random, 3);
        for (std::size_t change = pick(4); change > 0 && !formula.empty(); --change)
            formula[pick(formula.size())] = looseByte();
        break;
    default:
        formula.resize(pick(301));
        for (char& c : formula)
            c = looseByte();
        break;
    }
    if (formula.size() > 300)
        formula.resize(300);
    return formula;
}
