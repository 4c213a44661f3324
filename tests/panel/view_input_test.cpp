// The picture's keys, buttons and wheel and the standard views: which view
// each asks for.

#include "panel/view_input.h"
#include "panel/view_presets.h"
#include "panel/view_turn.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// The seven texts that make up a view. They are compared as text, so 11 and 11.00 count as
// different.
struct TKeyView {
    std::string Alfa, Beta, Dist, X1, X2, Y1, Y2;
    bool operator==(const TKeyView&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print both views when
// a comparison fails.
void PrintTo(const TKeyView& view, std::ostream* out)
{
    *out << view.Alfa << "/" << view.Beta << " at " << view.Dist << " in " << view.X1 << " " << view.X2 << " "
         << view.Y1 << " " << view.Y2;
}

// An empty optional stays empty, so a case can tell "no new view" from a view that equals the old
// one.
std::optional<TKeyView> ViewOf(const std::optional<TPanelTexts>& texts)
{
    if (!texts)
        return std::nullopt;
    return TKeyView{texts->Alfa, texts->Beta, texts->Dist, texts->X1, texts->X2, texts->Y1, texts->Y2};
}

// A surface whose file gave another view, and other formulas and light.
TPanelTexts SurfaceWithItsOwnView()
{
    // X, LightAlfa and R1 are changed too, although they are no part of the view: they show up in
    // a result that takes more than the view from this surface.
    TPanelTexts own;
    own.Alfa = "120";
    own.Beta = "-10";
    own.Dist = "25";
    own.X1 = "-4";
    own.X2 = "4";
    own.Y1 = "-4";
    own.Y2 = "4";
    own.X = "r";
    own.LightAlfa = "10";
    own.R1 = "0";
    return own;
}

// Starting from azimuth 30 and elevation 25, a turn key moves one angle by 5 degrees; up lowers
// the elevation and down raises it. Zooming divides or multiplies the window by 1.1: 10 / 1.1 =
// 9.0909 is written as 9.09.
TEST(ViewInput, KeysOnThePicture)
{
    const TPanelTexts own = SurfaceWithItsOwnView();
    // Five degrees more would be 180, which the camera cannot show, so the key has to go on to
    // 185.
    TPanelTexts atHalfTurn;
    atHalfTurn.Alfa = "175";
    struct Case {
        const char* Name;
        TPanelTexts Texts;
        TViewKey Key;
        std::optional<TKeyView> View;
    };
    // Empty braces stand for the panel's default texts. The last case already has the surface's
    // view, so the key must give nothing rather than the same texts again.
    const Case cases[] = {
        {"left", {}, TViewKey::TurnLeft, TKeyView{"35", "25", "40", "-10", "10", "-10", "10"}},
        {"right", {}, TViewKey::TurnRight, TKeyView{"25", "25", "40", "-10", "10", "-10", "10"}},
        {"up", {}, TViewKey::TurnUp, TKeyView{"30", "20", "40", "-10", "10", "-10", "10"}},
        {"down", {}, TViewKey::TurnDown, TKeyView{"30", "30", "40", "-10", "10", "-10", "10"}},
        {"left past half a turn", atHalfTurn, TViewKey::TurnLeft,
         TKeyView{"185", "25", "40", "-10", "10", "-10", "10"}},
        {"zoom in", {}, TViewKey::ZoomIn, TKeyView{"30", "25", "40", "-9.09", "9.09", "-9.09", "9.09"}},
        {"zoom out", {}, TViewKey::ZoomOut, TKeyView{"30", "25", "40", "-11", "11", "-11", "11.00"}},
        {"own view", {}, TViewKey::OwnView, TKeyView{"120", "-10", "25", "-4", "4", "-4", "4"}},
        {"own view already", WithViewOf({}, own), TViewKey::OwnView, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ViewOf(ViewAfterKey(c.Texts, c.Key, own, 600, 600)), c.View);
    }
}

// The flag turns a left-button drag from turning to panning, and the wheel from zooming to moving
// the eye. A wheel notch is 120 units, and a part of a notch stays a fraction: 60 gives 0.5, not
// 0.
TEST(ViewInput, ButtonsAndWheel)
{
    EXPECT_EQ(DragKindOf(TPointerButton::Left, false), TDragKind::Turn);
    EXPECT_EQ(DragKindOf(TPointerButton::Left, true), TDragKind::Pan);
    EXPECT_EQ(DragKindOf(TPointerButton::Middle, false), TDragKind::Pan);
    EXPECT_EQ(DragKindOf(TPointerButton::Right, false), TDragKind::None);
    EXPECT_EQ(WheelKindOf(false), TWheelKind::Zoom);
    EXPECT_EQ(WheelKindOf(true), TWheelKind::Eye);
    EXPECT_EQ(NotchesOf(120), 1);
    EXPECT_EQ(NotchesOf(-240), -2);
    EXPECT_EQ(NotchesOf(60), 0.5);
}

TEST(ViewPresets, EveryStandardViewIsShown)
{
    // A preset at angles the camera cannot show, such as azimuth 180, would fail here, so a view
    // added to the table is checked with no change to this test.
    for (const TStandardView& view : kStandardViews) {
        SCOPED_TRACE(std::string(view.Name));
        EXPECT_TRUE(CameraShows(view.Angles));
    }
}

// The first argument supplies the surface and the second the view; swapping them would replace the
// user's formulas.
TEST(ViewPresets, WithViewOfTakesTheViewAndKeepsTheSurface)
{
    TPanelTexts now;
    now.Z = "s*s";
    const TPanelTexts reset = WithViewOf(now, SurfaceWithItsOwnView());
    // The parentheses keep the preprocessor from splitting the braced list at its commas into
    // several macro arguments.
    EXPECT_EQ(ViewOf(reset), (TKeyView{"120", "-10", "25", "-4", "4", "-4", "4"}));
    EXPECT_EQ(reset.X, now.X);
    EXPECT_EQ(reset.Z, "s*s");
    EXPECT_EQ(reset.LightAlfa, now.LightAlfa);
    EXPECT_EQ(reset.R1, now.R1);
}

}  // namespace
