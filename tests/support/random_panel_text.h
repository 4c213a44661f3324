#pragma once
// Seeded texts for the panel's inputs, as a user or a stranger's file gives them:
// mostly ordinary angles, windows, ranges and formulas, and now and then a hostile
// one (overlong, control characters, invalid UTF-8, malformed numbers, huge
// exponents, formulas with bad syntax). Every power in a formula has a small literal
// exponent, so that no render steps a power for seconds: the soak and the monkey
// measure memory and handler times, not the exact power's known cost.

#include "panel/panel_texts.h"

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

// Which kind of input a text is for: it decides the ordinary values.
enum class TPanelTextKind {
    Angle,     // the spin edits: whole degrees
    Light,     // the light angles
    Distance,  // the eye distance
    Window,    // the world window's limits
    Range,     // the parameters' ranges
    Formula,   // x(r,s), y(r,s), z(r,s)
};

// The kind of each of the sixteen inputs, by its key.
inline TPanelTextKind PanelTextKindOf(std::string_view key)
{
    if (key == "x" || key == "y" || key == "z")
        return TPanelTextKind::Formula;
    if (key == "alfa" || key == "beta")
        return TPanelTextKind::Angle;
    if (key == "light-alfa" || key == "light-beta")
        return TPanelTextKind::Light;
    if (key == "dist")
        return TPanelTextKind::Distance;
    if (key == "r1" || key == "r2" || key == "s1" || key == "s2")
        return TPanelTextKind::Range;
    return TPanelTextKind::Window;
}

class TRandomPanelText {
public:
    explicit TRandomPanelText(std::mt19937& random) : random_(random) {}

    // A text for an input of this kind: hostile with about the given chance.
    std::string Text(TPanelTextKind kind, double hostileChance = 0.1)
    {
        if (std::bernoulli_distribution(hostileChance)(random_))
            return Hostile(kind == TPanelTextKind::Formula);
        switch (kind) {
        case TPanelTextKind::Angle:
            return std::to_string(Whole(-400, 400));
        case TPanelTextKind::Light:
            return Decimal(-180, 180);
        case TPanelTextKind::Distance:
            return Decimal(5, 120);
        case TPanelTextKind::Window:
            return Decimal(-40, 40);
        case TPanelTextKind::Range:
            return Decimal(-7, 7);
        case TPanelTextKind::Formula:
            return Formula();
        }
        return {};
    }

    // A well-formed formula of the language, now and then with a byte or two changed.
    std::string Formula()
    {
        std::string formula = Expression(2);
        if (std::bernoulli_distribution(0.15)(random_)) {
            // No '^' among the changes: a changed byte never makes a computed exponent.
            static constexpr std::string_view kLoose = "0123456789.+-*/()RSrsPIXN \x01\xC7\xFF";
            for (int change = Whole(1, 2); change > 0; --change)
                formula[Pick(formula.size())] = kLoose[Pick(kLoose.size())];
        }
        return formula;
    }

    // One of the texts that a stranger types or writes into a file.
    std::string Hostile(bool formula)
    {
        switch (Pick(formula ? 16 : 13)) {
        case 0:
            return "";
        case 1:
            return "   ";
        case 2:
            return std::string(1, static_cast<char>(Whole(1, 31))) + "1\x1b]0;T\x07";
        case 3:
            return std::string("1\0002", 3);
        case 4:
            return "\xFF\xFE\xC3(";
        case 5:
            return "1e" + std::to_string(Whole(38, 5000));
        case 6:
            return "-1e" + std::to_string(Whole(38, 5000));
        case 7:
            return "1e-" + std::to_string(Whole(300, 5000));
        case 8:
            return std::string(static_cast<std::size_t>(Whole(20, 400)), '9');
        case 9:
            return std::string(static_cast<std::size_t>(Whole(300, 12000)), '7') + ".5";
        case 10:
            return Pick(2) ? "nan" : "inf";
        case 11:
            return Pick(2) ? "4O" : "1,5";
        case 12:
            return "0x10";
        case 13:
            return Pick(2) ? "((r" : "sin(r))";
        case 14:
            return "r+" + std::string(static_cast<std::size_t>(Whole(1, 6000)) * 2, 'r').replace(1, 1, "*");
        default:
            return Pick(2) ? "2**r" : "sin()";
        }
    }

private:
    std::mt19937& random_;

    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string Decimal(int low, int high)
    {
        const int whole = Whole(low, high);
        return Pick(2) ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(Whole(0, 99));
    }

    std::string Operand()
    {
        static constexpr std::array<std::string_view, 9> kOperands = {"r", "s", "pi",  "2", "0.5",
                                                                      "3", "0", "1.5", "10"};
        return std::string(kOperands[Pick(kOperands.size())]);
    }

    std::string Expression(int depth)
    {
        static constexpr std::array<std::string_view, 11> kFunctions = {"sin", "cos",  "exp", "ln",     "arctan", "tan",
                                                                        "sqr", "sqrt", "abs", "arcsin", "arccos"};
        static constexpr std::string_view kOperators = "+-*/";
        std::string expression;
        for (std::size_t term = 0, terms = 1 + Pick(3); term < terms; ++term) {
            if (term > 0)
                expression += kOperators[Pick(kOperators.size())];
            const std::size_t kind = depth > 0 ? Pick(3) : 0;
            if (kind == 0)
                expression += Operand();
            else if (kind == 1)
                expression += "(" + Expression(depth - 1) + ")";
            else
                expression += std::string(kFunctions[Pick(kFunctions.size())]) + "(" + Expression(depth - 1) + ")";
            // A small literal exponent only: the power steps at most a dozen times.
            if (Pick(6) == 0)
                expression += "^" + std::to_string(Whole(-3, 12));
        }
        return expression;
    }
};

// Given texts for a few of the panel's inputs, the rest left as they are.
inline TGivenTexts RandomGivenTexts(std::mt19937& random, TRandomPanelText& texts, double hostileChance)
{
    TGivenTexts given;
    for (const TPanelField& field : kPanelFields)
        if (std::bernoulli_distribution(0.3)(random))
            given.*field.Given = texts.Text(PanelTextKindOf(field.Key), hostileChance);
    return given;
}

// Every input given its text at start-up: the panel as it first was.
inline TGivenTexts DefaultGivenTexts()
{
    TGivenTexts given;
    const TPanelTexts defaults;
    for (const TPanelField& field : kPanelFields)
        given.*field.Given = defaults.*field.Text;
    return given;
}
