// Where a render's fault happened: the stage the render marks, carried out with
// the fault, and the status line's words for it.

#include "panel/panel_render.h"
#include "panel/render_status.h"
#include "render/fault_place.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Checks the words that tell where a render's floating-point fault arose, first for places built
// by hand and then for real renders. FaultPlaceText chooses the words by the place's stage and the
// values stored with it. PlaceOfFault renders a set of texts, catches the fault and passes its
// place through the same function, so both tests compare the same kind of string. The real renders
// run both as a full render and as an animation, which must agree.
TEST(FaultPlace, WordsForEachPlace)
{
    using TStage = TFaultPlace::TStage;
    // Numbers are written with six significant digits, so 1.0 / 3 reads 0.333333. The window's
    // words depend on its limits: equal X limits name the width, equal Y limits the height, and
    // the row from -1e300 to 1e300 has neither, so it gets the general words.
    const struct {
        TFaultPlace Place;
        const char* Text;
    } cases[] = {
        {{.Stage = TStage::Formula, .Coordinate = 'z', .R = -3.14, .S = 3.14},
         "while evaluating z(r,s) at r = -3.14, s = 3.14"},
        {{.Stage = TStage::Formula, .Coordinate = 'x', .R = 1.0 / 3, .S = 1e-20},
         "while evaluating x(r,s) at r = 0.333333, s = 1e-20"},
        {{.Stage = TStage::WorldWindow, .X1 = 5, .X2 = 5, .Y1 = -10, .Y2 = 10},
         "in the world window, whose width x2 - x1 is zero"},
        {{.Stage = TStage::WorldWindow, .X1 = -10, .X2 = 10, .Y1 = 3, .Y2 = 3},
         "in the world window, whose height y2 - y1 is zero"},
        {{.Stage = TStage::WorldWindow, .X1 = -1e300, .X2 = 1e300, .Y1 = -10, .Y2 = 10}, "in the world window"},
        {{.Stage = TStage::Camera}, "in the camera"},
        {{.Stage = TStage::Projection}, "in the camera's projection of the facets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FaultPlaceText(c.Place), c.Text);
    }
}

// The place a render's fault carries out, in words ("" for a fault the render
// does not place), or "no fault".
std::string PlaceOfFault(const TPanelTexts& texts, bool animate)
{
    TRenderState state;
    state.Frame().SetWidth(kViewWidth);
    state.Frame().SetHeight(kViewHeight);
    // Floating-point flags stay set until cleared, so one left by an earlier render could be taken
    // for a fault of this one.
    ClearFaultFlags();
    try {
        RenderPanelReport(texts, animate, state, {});
    } catch (const TPlacedFault& fault) {
        return FaultPlaceText(fault.Place());
    } catch (const FloatFault&) {
        // A fault that carries no place gives an empty text, which keeps it distinct from a render
        // without a fault.
        return "";
    }
    return "no fault";
}

TEST(FaultPlace, TheRenderSaysWhereItsFaultHappened)
{
    const struct {
        const char* Name;
        std::function<void(TPanelTexts&)> Change;
        const char* Place;
    } cases[] = {
        {"none", [](TPanelTexts&) {}, "no fault"},
        {"a literal beyond the range, in z", [](TPanelTexts& t) { t.Z = "1" + std::string(9999, '0'); },
         "while evaluating z(r,s) at r = -3.14, s = 3.14"},
        {"a corner too far to measure: z is exp(exp(r))",
         [](TPanelTexts& t) {
             // At r = 5.8875 exp(r) is about 360 and exp(360) about 1e156. That still fits a
             // double but its square does not, so the formula's own value is finite and the fault
             // must still name this corner.
             t.Z = "exp(exp(r))";
             t.R1 = "0";
             t.R2 = "6.28";
         },
         "while evaluating z(r,s) at r = 5.8875, s = 3.14"},
        {"a window of zero width", [](TPanelTexts& t) { t.X1 = t.X2 = "5"; },
         "in the world window, whose width x2 - x1 is zero"},
        {"a window of zero height", [](TPanelTexts& t) { t.Y1 = t.Y2 = "5"; },
         "in the world window, whose height y2 - y1 is zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case changes fresh default texts, so no change carries over to the next row.
        TPanelTexts texts;
        c.Change(texts);
        EXPECT_EQ(PlaceOfFault(texts, false), c.Place);
        EXPECT_EQ(PlaceOfFault(texts, true), c.Place);
    }
}

}  // namespace
