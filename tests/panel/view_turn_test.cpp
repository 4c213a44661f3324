// Turning the view by hand: which angles the camera shows, how the hand's
// motion becomes whole degrees, and that a drag passes over the angles the
// camera cannot show.

#include "panel/headless_panel.h"
#include "panel/view_turn.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Whether azimuth 270 can be shown depends on the elevation: 25 works and 30 does not. An azimuth
// of -30 is refused as it stands, so angles have to be wrapped into a turn before they are asked
// about. The last elevation does not fit in 32 bits and must be refused, not cut down to a small
// number that would pass.
TEST(ViewTurn, CameraShowsTheAnglesItDrawsAsTheirView)
{
    struct Case {
        const char* Name;
        TViewAngles Angles;
        bool Shown;
    };
    const Case cases[] = {
        {"the defaults", {30, 25}, true},
        {"zero and ninety, substituted", {0, 90}, true},
        {"from behind", {210, 40}, true},
        {"from below", {30, -25}, true},
        {"straight below", {270, -90}, true},
        {"half a turn: mirrored", {180, 25}, false},
        {"half a turn: faults", {180, 30}, false},
        {"three quarters at 30: faults", {270, 30}, false},
        {"three quarters at 25", {270, 25}, true},
        {"typed negative azimuth: turned the other way", {-30, 25}, false},
        {"beyond a spin value", {30, 1LL << 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CameraShows(c.Angles), c.Shown);
    }
}

// Within the range a hand turns through, the camera fails only at half a turn
// (at every elevation) and at three quarters for a few elevations.
TEST(ViewTurn, AnglesTheCameraCannotShow)
{
    std::vector<TViewAngles> notShown;
    for (std::int64_t beta = kLowestBeta; beta <= kHighestBeta; ++beta)
        for (std::int64_t alfa = 0; alfa < kFullTurn; ++alfa)
            if (!CameraShows({alfa, beta}))
                notShown.push_back({alfa, beta});
    // The search covers 181 elevations, -90 to 90 with both ends, at 360 azimuths each.
    int halfTurn = 0;
    int threeQuarters = 0;
    for (const TViewAngles& angles : notShown) {
        halfTurn += angles.Alfa == 180;
        threeQuarters += angles.Alfa == 270;
    }
    // One failure for each elevation, so half a turn can never be shown.
    EXPECT_EQ(halfTurn, 181);
    EXPECT_EQ(threeQuarters, 24);
    // 181 + 24 = 205, so no azimuth other than 180 and 270 fails. The code that steps over bad
    // angles can therefore count on good ones close by.
    EXPECT_EQ(notShown.size(), 205u);
}

// The azimuth wraps into 0 to 359, the elevation is clamped to -90 to 90, and snapping rounds both
// to multiples of 5. Snapping can itself reach a full turn: 358 becomes 360, which must still wrap
// to 0. Negative azimuths need care because the remainder in C++ keeps the sign: -722 % 360 is -2,
// and the angle wanted is 358.
TEST(ViewTurn, InTurnRangeWrapsClampsAndSnaps)
{
    struct Case {
        TViewAngles Wanted;
        bool Snap;
        TViewAngles Range;
    };
    const Case cases[] = {
        {{-1, 0}, false, {359, 0}},    {{360, 0}, false, {0, 0}},  {{725, 100}, false, {5, 90}},
        {{33, -95}, false, {33, -90}}, {{33, 27}, true, {35, 25}}, {{-32, -33}, true, {330, -35}},
        {{357, 88}, true, {355, 90}},  {{358, 92}, true, {0, 90}}, {{-722, 0}, false, {358, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Wanted.Alfa << "/" << c.Wanted.Beta << (c.Snap ? " snapped" : ""));
        EXPECT_EQ(InTurnRange(c.Wanted, c.Snap), c.Range);
    }
}

// Angles that can be shown come back unchanged. Otherwise the azimuth goes on by Step in the
// direction it was already moving, so a turn is not caught at the gap: 179 to 180 gives 181, and
// 181 to 180 gives 179. With no change of azimuth, as in tilting, it goes up. From 300 to 180 the
// shorter way is down, hence 179.
TEST(ViewTurn, ShowableAnglesStepOnTheWayTheViewTurned)
{
    struct Case {
        const char* Name;
        TViewAngles Wanted;
        TViewAngles From;
        int Step;
        TViewAngles Shown;
    };
    const Case cases[] = {
        {"shown as wanted", {30, 25}, {29, 25}, 1, {30, 25}},
        {"turning up through half a turn", {180, 25}, {179, 25}, 1, {181, 25}},
        {"turning down through half a turn", {180, 25}, {181, 25}, 1, {179, 25}},
        {"snapped steps", {180, 25}, {175, 25}, 5, {185, 25}},
        {"tilting at half a turn", {180, 26}, {180, 25}, 1, {181, 26}},
        {"three quarters", {270, 30}, {271, 30}, 1, {269, 30}},
        {"the short way round", {180, 30}, {300, 30}, 1, {179, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ShowableAngles(c.Wanted, c.From, c.Step), c.Shown);
    }
}

// The sum is wrapped, clamped and moved off angles that cannot be shown, but not snapped: 2 - 5
// stays -3. From 175 a step of 5 lands on 180 and goes on to 185, while 355 + 5 wraps to 0. A
// typed elevation of 100 comes back to 90 even when the key raises it.
TEST(ViewTurn, TurnedAnglesAsTheArrowKeysTurn)
{
    struct Case {
        TViewAngles Start;
        std::int64_t DAlfa;
        std::int64_t DBeta;
        TViewAngles Turned;
    };
    const Case cases[] = {
        {{30, 25}, 5, 0, {35, 25}},    {{175, 25}, 5, 0, {185, 25}}, {{355, 25}, 5, 0, {0, 25}},
        {{0, 25}, -5, 0, {355, 25}},   {{30, 88}, 0, 5, {30, 90}},   {{30, -88}, 0, -5, {30, -90}},
        {{120, 100}, 0, 5, {120, 90}}, {{33, 2}, 0, -5, {33, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Start.Alfa << "/" << c.Start.Beta << " by " << c.DAlfa << "/" << c.DBeta);
        EXPECT_EQ(TurnedAngles(c.Start, c.DAlfa, c.DBeta), c.Turned);
    }
}

// 600 pixels are 180 degrees. Moving right lowers the azimuth and moving down raises the
// elevation. 1.6 pixels are 0.48 degree and round to nothing; 3.4 are 1.02 and turn 120 into 119.
// A whole width either way ends at 210, since 30 - 180 wraps to the same angle as 30 + 180.
TEST(ViewTurn, DragTurnsHalfATurnAcrossThePicture)
{
    struct Case {
        const char* Name;
        TViewAngles Press;
        double Dx;
        double Dy;
        bool Snap;
        std::optional<TViewAngles> Angles;
    };
    // Snapping applies without any motion too, so 33 and 27 become 35 and 25. A motion of 1e300
    // pixels is far outside the range of a 64-bit integer, where a plain conversion is undefined,
    // yet it must still give an angle the camera shows.
    const Case cases[] = {
        {"no motion", {30, 25}, 0, 0, false, std::nullopt},
        {"less than a degree", {30, 25}, 1.6, -1.6, false, std::nullopt},
        {"ten pixels right", {30, 25}, 10, 0, false, TViewAngles{27, 25}},
        {"the whole width right", {30, 25}, 600, 0, false, TViewAngles{210, 25}},
        {"the whole width left", {30, 25}, -600, 0, false, TViewAngles{210, 25}},
        {"down past the top", {30, 25}, 0, 300, false, TViewAngles{30, 90}},
        {"up past the bottom", {30, 25}, 0, -400, false, TViewAngles{30, -90}},
        {"snapped", {30, 25}, 10, 0, true, TViewAngles{25, 25}},
        {"snapped without motion", {33, 27}, 0, 0, true, TViewAngles{35, 25}},
        {"onto half a turn, passed over", {30, 25}, -500, 0, false, TViewAngles{181, 25}},
        {"typed beyond the range", {120, 100}, 3.4, 0, false, TViewAngles{119, 90}},
        {"no number", {30, 25}, std::numeric_limits<double>::quiet_NaN(), 0, false, std::nullopt},
        {"far beyond the screen", {30, 25}, 1e300, 0, false, TViewAngles{270, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new drag for each case, because a drag remembers what it last told and stays silent
        // when that does not change.
        TTurnDrag drag(c.Press);
        EXPECT_EQ(drag.MoveTo(c.Dx, c.Dy, 600, c.Snap), c.Angles);
    }
}

// The drag goes back to the angles it started from as typed, and tells only
// changes.
TEST(ViewTurn, DragBackToThePressGivesThePanelsAnglesAsTyped)
{
    // Elevation 100 is outside the range a hand can reach, so it returns only if the drag keeps
    // the starting angles and does not compute them again from zero motion.
    TTurnDrag drag({120, 100});
    EXPECT_EQ(drag.MoveTo(10, 0, 600, false), (TViewAngles{117, 90}));
    // 10.5 pixels are 3.15 degrees, which round to the same 3 as before.
    EXPECT_EQ(drag.MoveTo(10.5, 0, 600, false), std::nullopt);
    EXPECT_EQ(drag.MoveTo(0, 0, 600, false), (TViewAngles{120, 100}));
    EXPECT_EQ(drag.Shown(), (TViewAngles{120, 100}));
}

// A drag across the picture and back, a pixel at a time, never stops on an
// angle the camera cannot show, and every step it tells draws without a fault.
TEST(ViewTurn, DragNeverStopsWhereTheCameraFails)
{
    // Elevation 30 is one where the camera faults at half a turn. 700 pixels to the left raise the
    // azimuth by 210 degrees, from 30 to 240, so the drag crosses 180 on the way out and again on
    // the way back.
    TTurnDrag drag({30, 30});
    std::vector<TViewAngles> shown;
    for (int dx = 0; dx >= -700; --dx)
        if (const auto angles = drag.MoveTo(dx, 0, 600, false))
            shown.push_back(*angles);
    for (int dx = -700; dx <= 0; ++dx)
        if (const auto angles = drag.MoveTo(dx, 0, 600, false))
            shown.push_back(*angles);
    // Without this check the loop below would pass on an empty list, having tested nothing.
    ASSERT_FALSE(shown.empty());
    int step = 0;
    for (const TViewAngles& angles : shown) {
        SCOPED_TRACE(testing::Message() << angles.Alfa << "/" << angles.Beta);
        EXPECT_TRUE(CameraShows(angles));
        EXPECT_NE(angles.Alfa, 180);
        EXPECT_NE(angles.Alfa, 270);
        // The count is raised after the test, so the first angles told are among those rendered.
        if (step++ % 20 != 0)
            continue;  // a render for every twentieth step keeps the test short
        THeadlessPanel panel;
        TGivenTexts given;
        given.Alfa = std::to_string(angles.Alfa);
        given.Beta = std::to_string(angles.Beta);
        panel.Apply(given);
        EXPECT_EQ(panel.Run(false, nullptr).FaultMessage, "");
    }
    // The way back ends at zero motion, which must tell the starting angles.
    EXPECT_EQ(shown.back(), (TViewAngles{30, 30}));
}

// Angles written as texts must read back as the same numbers. Typed text follows the panel's
// reading: abc counts as 0, and a leading plus is accepted.
TEST(ViewTurn, AnglesAreWrittenAsTyped)
{
    const TPanelTexts texts = WithAngles(TPanelTexts{}, {275, -40});
    EXPECT_EQ(texts.Alfa, "275");
    EXPECT_EQ(texts.Beta, "-40");
    EXPECT_EQ(HeldAngles(texts), (TViewAngles{275, -40}));
    TPanelTexts typed;
    typed.Alfa = "abc";
    typed.Beta = "+7";
    EXPECT_EQ(HeldAngles(typed), (TViewAngles{0, 7}));
}

}  // namespace
