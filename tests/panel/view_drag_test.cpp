// One drag on the picture: the texts each pointer position gives, turning or
// panning, and the panel's own texts back when the pointer comes back.

#include "panel/view_drag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The centre of the 600 by 600 picture the drags below use, so 300 pixels either way reach its
// edge.
constexpr TPicturePoint kPress{300, 300};

TPicturePoint From(const TPicturePoint& press, double dx, double dy) { return {press.X + dx, press.Y + dy}; }

TEST(ViewDrag, TurnWritesTheSpinEditsTexts)
{
    // 600 pixels turn the view by 180 degrees, 0.3 degree a pixel. Half a pixel is 0.15 degree and
    // rounds to no change; -300 and 100 pixels add 90 and 30 to the default angles 30 and 25.
    TViewDrag drag(TDragKind::Turn, kPress, TPanelTexts{}, 600, 600);
    EXPECT_EQ(drag.MoveTo(From(kPress, 0.5, 0), false), std::nullopt);
    const std::optional<TPanelTexts> turned = drag.MoveTo(From(kPress, -300, 100), false);
    ASSERT_TRUE(turned.has_value());
    TPanelTexts expected;
    expected.Alfa = "120";
    expected.Beta = "55";
    EXPECT_EQ(*turned, expected);
    // 90.15 degrees still round to 90, so nothing is told and Shown keeps the last texts.
    EXPECT_EQ(drag.MoveTo(From(kPress, -300.5, 100), false), std::nullopt);
    EXPECT_EQ(drag.Shown(), expected);
}

TEST(ViewDrag, BackAtThePressThePanelsTextsComeBackAsTyped)
{
    TPanelTexts typed;
    typed.Alfa = "030";
    typed.Beta = "120";
    // Ten pixels left make 030 into 33, and the typed elevation 120 is clamped to 90. Back at the
    // press the typed strings must return, leading zero and out-of-range value included.
    TViewDrag drag(TDragKind::Turn, kPress, typed, 600, 600);
    const std::optional<TPanelTexts> turned = drag.MoveTo(From(kPress, -10, 0), false);
    ASSERT_TRUE(turned.has_value());
    EXPECT_EQ(turned->Alfa, "33");
    EXPECT_EQ(turned->Beta, "90");
    EXPECT_EQ(drag.MoveTo(kPress, false), typed);
}

TEST(ViewDrag, PanMovesTheWindowAndNothingElse)
{
    // 20 units over 600 pixels: 30 pixels right shift X by -1, 45 up shift Y by -1.5.
    TViewDrag drag(TDragKind::Pan, kPress, TPanelTexts{}, 600, 600);
    EXPECT_EQ(drag.MoveTo(kPress, false), std::nullopt);
    const std::optional<TPanelTexts> panned = drag.MoveTo(From(kPress, 30, -45), false);
    ASSERT_TRUE(panned.has_value());
    TPanelTexts expected;
    expected.X1 = "-11";
    expected.X2 = "9";
    expected.Y1 = "-11.5";
    expected.Y2 = "8.50";
    EXPECT_EQ(*panned, expected);
    // Y2 must come back as the default text, without the two decimals a pan writes.
    EXPECT_EQ(drag.MoveTo(kPress, false), TPanelTexts{});
}

TEST(ViewDrag, NoDragGivesNothing)
{
    TViewDrag drag(TDragKind::None, kPress, TPanelTexts{}, 600, 600);
    EXPECT_EQ(drag.MoveTo(From(kPress, 100, 100), false), std::nullopt);
}

}  // namespace
