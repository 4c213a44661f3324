#pragma once
// The control panel's sixteen inputs as texts, exactly as typed (UTF-8): the
// panel's only lasting store of what the user wants drawn.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the panel shows; a default-made one is the panel at start-up.
struct TPanelTexts {
    std::string X = "sin(r)*(4+2*cos(s))";  // the formulas x(r,s), y(r,s), z(r,s)
    std::string Y = "cos(r)*(4+2*cos(s))";
    std::string Z = "2*sin(s)";
    std::string X1 = "-10";  // world window: left, right, bottom, top
    std::string X2 = "10";
    std::string Y1 = "-10";
    std::string Y2 = "10";     // as designed; SetY2 rewrites it with two decimals
    std::string R1 = "-3.14";  // ranges of the parameters r and s
    std::string R2 = "3.14";
    std::string S1 = "3.14";
    std::string S2 = "6.28";
    std::string Alfa = "30";  // the spin edits' texts: viewing angles, degrees
    std::string Beta = "25";
    std::string LightAlfa = "60";  // light angles, degrees
    std::string LightBeta = "30";
    std::string Dist = "40";  // eye distance from the origin
    // The surface's parameters, read as the limits are: the values the formula
    // variables t, j and c stand for, and the range each runs over when it moves
    // (the Parameters window's sliders, Play, the morph).
    std::string T = "0";
    std::string J = "0";
    std::string C = "0";
    std::string T1 = "0";
    std::string T2 = "1";
    std::string J1 = "0";
    std::string J2 = "1";
    std::string C1 = "0";
    std::string C2 = "1";

    bool operator==(const TPanelTexts&) const = default;
};

// Texts a user gives from outside the panel (command-line options, a surface
// file): each one given replaces the panel's; Y2 not given is derived by SetY2.
struct TGivenTexts {
    std::optional<std::string> X;
    std::optional<std::string> Y;
    std::optional<std::string> Z;
    std::optional<std::string> X1;
    std::optional<std::string> X2;
    std::optional<std::string> Y1;
    std::optional<std::string> Y2;
    std::optional<std::string> R1;
    std::optional<std::string> R2;
    std::optional<std::string> S1;
    std::optional<std::string> S2;
    std::optional<std::string> Alfa;
    std::optional<std::string> Beta;
    std::optional<std::string> LightAlfa;
    std::optional<std::string> LightBeta;
    std::optional<std::string> Dist;
    std::optional<std::string> T;
    std::optional<std::string> J;
    std::optional<std::string> C;
    std::optional<std::string> T1;
    std::optional<std::string> T2;
    std::optional<std::string> J1;
    std::optional<std::string> J2;
    std::optional<std::string> C1;
    std::optional<std::string> C2;
};

// One panel input: its name outside the program (the tool's option without
// dashes, the surface file's key) and where it lives in both structures.
struct TPanelField {
    std::string_view Key;
    std::string TPanelTexts::*Text;
    std::optional<std::string> TGivenTexts::*Given;
};

// The sixteen inputs in the order the tool lists them.
inline constexpr TPanelField kPanelFields[] = {
    {"x", &TPanelTexts::X, &TGivenTexts::X},
    {"y", &TPanelTexts::Y, &TGivenTexts::Y},
    {"z", &TPanelTexts::Z, &TGivenTexts::Z},
    {"x1", &TPanelTexts::X1, &TGivenTexts::X1},
    {"x2", &TPanelTexts::X2, &TGivenTexts::X2},
    {"y1", &TPanelTexts::Y1, &TGivenTexts::Y1},
    {"y2", &TPanelTexts::Y2, &TGivenTexts::Y2},
    {"r1", &TPanelTexts::R1, &TGivenTexts::R1},
    {"r2", &TPanelTexts::R2, &TGivenTexts::R2},
    {"s1", &TPanelTexts::S1, &TGivenTexts::S1},
    {"s2", &TPanelTexts::S2, &TGivenTexts::S2},
    {"alfa", &TPanelTexts::Alfa, &TGivenTexts::Alfa},
    {"beta", &TPanelTexts::Beta, &TGivenTexts::Beta},
    {"light-alfa", &TPanelTexts::LightAlfa, &TGivenTexts::LightAlfa},
    {"light-beta", &TPanelTexts::LightBeta, &TGivenTexts::LightBeta},
    {"dist", &TPanelTexts::Dist, &TGivenTexts::Dist},
};

// The parameters t, j and c, each value and its range's two ends, in the order the
// tool lists them. A surface file names them only where they are not the defaults,
// so that a surface without parameters reads and writes as it always did.
inline constexpr TPanelField kParameterFields[] = {
    {"t", &TPanelTexts::T, &TGivenTexts::T},    {"t1", &TPanelTexts::T1, &TGivenTexts::T1},
    {"t2", &TPanelTexts::T2, &TGivenTexts::T2}, {"j", &TPanelTexts::J, &TGivenTexts::J},
    {"j1", &TPanelTexts::J1, &TGivenTexts::J1}, {"j2", &TPanelTexts::J2, &TGivenTexts::J2},
    {"c", &TPanelTexts::C, &TGivenTexts::C},    {"c1", &TPanelTexts::C1, &TGivenTexts::C1},
    {"c2", &TPanelTexts::C2, &TGivenTexts::C2},
};

// Calls fn(field) for every panel field and then every parameter field.
template <class Fn>
void ForEachSurfaceField(Fn&& fn)
{
    for (const TPanelField& field : kPanelFields)
        fn(field);
    for (const TPanelField& field : kParameterFields)
        fn(field);
}

// Every text of texts given, as a surface file that gives all sixteen keys and the
// parameters.
TGivenTexts AllGiven(const TPanelTexts& texts);

// texts with every given text in its place.
TPanelTexts WithGiven(TPanelTexts texts, const TGivenTexts& given);

// texts with every later given text in its place: the later ones win.
TGivenTexts WithGiven(TGivenTexts texts, const TGivenTexts& later);

// Puts texts given from outside the panel in as if typed: show receives shown with
// every given text in its place; then, unless Y2 is given, deriveY2 runs as
// leaving EditY1 runs SetY2. A fault of deriveY2 propagates, after show.
void ApplyGiven(const TPanelTexts& shown, const TGivenTexts& given,
                const std::function<void(const TPanelTexts& texts)>& show, const std::function<void()>& deriveY2);

// The panel or parameter field named key ("light-alfa", "t1"), or nullptr.
const TPanelField* FindPanelField(std::string_view key);
