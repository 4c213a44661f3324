// The status line's sentence for a render that a fault or a stop cut short: every fault
// kind, the stop, the full render and Start, with and without the fault's place.

#include "panel/render_ending.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TStage = TFaultPlace::TStage;

// Coordinate, R and S go straight into the sentence: this place reads as "while evaluating z(r,s)
// at r = 1, s = 2".
const TFaultPlace kFormulaPlace{.Stage = TStage::Formula, .Coordinate = 'z', .R = 1, .S = 2};
// Only the stage is set, since a fault in the camera belongs to no formula: the sentence says "in
// the camera" and gives no coordinate or point.
const TFaultPlace kCameraPlace{.Stage = TStage::Camera};

// Each sentence is compared whole. Without a fault the lead is "Render stopped", for Start too,
// and Animate then only changes which picture is named.
TEST(RenderEndingText, SaysWhatEndedWhichRenderAndWhichPictureIsShown)
{
    // Members a row leaves out keep their defaults, so the row with {} is a stop with no fault and
    // no animation, and a row without Place says nothing of where the fault arose. Designated
    // initializers must follow the order of declaration: Fault, Place, Animate.
    const struct {
        const char* Name;
        TRenderEnding Ending;
        const char* Text;
    } cases[] = {
        {"overflow ended the render",
         {.Fault = FaultKind::Overflow},
         "Floating point overflow ended the render: the picture shown is from before it."},
        {"overflow ended Start",
         {.Fault = FaultKind::Overflow, .Animate = true},
         "Floating point overflow ended Start: the picture shown is the last frame before it."},
        {"division by zero ended the render",
         {.Fault = FaultKind::DivisionByZero},
         "Floating point division by zero ended the render: the picture shown is from before it."},
        {"invalid operation ended Start",
         {.Fault = FaultKind::InvalidOperation, .Animate = true},
         "Invalid floating point operation ended Start: the picture shown is the last frame before it."},
        {"a formula's fault ended the render",
         {.Fault = FaultKind::Overflow, .Place = kFormulaPlace},
         "Floating point overflow ended the render while evaluating z(r,s) at r = 1, s = 2: the picture shown is "
         "from before it."},
        {"the camera's fault ended Start",
         {.Fault = FaultKind::InvalidOperation, .Place = kCameraPlace, .Animate = true},
         "Invalid floating point operation ended Start in the camera: the picture shown is the last frame before "
         "it."},
        {"the render stopped", {}, "Render stopped: the picture shown is from before it."},
        {"Start stopped", {.Animate = true}, "Render stopped: the picture shown is the last frame before it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RenderEndingText(c.Ending), c.Text);
    }
}

}  // namespace
