// ReadPanel and SetY2 on texts: where each text goes, how it is rounded, and
// what a fault leaves behind.

#include "numbers/float_fault.h"
#include "numbers/text_to_real.h"
#include "panel/panel_reading.h"
#include "support/raised_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds panel texts to ReadPanel and SetY2 and checks the numbers that land in the view and in the
// surface inputs. ReadPanel writes its destinations one after another, the limits before the
// formulas and light angles, so a fault leaves a mix of new and old values. SetY2 derives the
// window's top from its other texts and the frame's size. Each test gets a cleared set of fault
// flags and default texts, and the frame is declared before the view because the view is
// constructed from it.
class PanelReadingTest : public ::testing::Test {
protected:
    PanelReadingTest() : view(frame) { ClearFaultFlags(); }

    TBitmap frame;
    TView3D view;
    TSurfaceInputs reading;
    TPanelTexts texts;
};

TEST_F(PanelReadingTest, DefaultTextsGiveThePanelsValues)
{
    ReadPanel(texts, view, reading);
    // Small whole numbers pass through the six-byte rounding unchanged; 3.14 below does not.
    EXPECT_EQ(view.X1, -10);
    EXPECT_EQ(view.X2, 10);
    EXPECT_EQ(view.Y1, -10);
    EXPECT_EQ(view.Y2, 10);
    EXPECT_EQ(view.R1, -3.139999999999418);  // six-byte rounding
    EXPECT_EQ(view.R2, 3.139999999999418);
    EXPECT_EQ(view.S1, 3.139999999999418);
    EXPECT_EQ(view.S2, 6.279999999998836);
    EXPECT_EQ(reading.FormulaX, "sin(r)*(4+2*cos(s))");
    EXPECT_EQ(reading.FormulaY, "cos(r)*(4+2*cos(s))");
    EXPECT_EQ(reading.FormulaZ, "2*sin(s)");
    EXPECT_EQ(reading.Alfa, 30);
    EXPECT_EQ(reading.Beta, 25);
    EXPECT_EQ(view.AlfaLight, 60);
    EXPECT_EQ(view.BetaLight, 30);
    EXPECT_EQ(view.CenterDist, 40);
}

TEST_F(PanelReadingTest, TextsReadByThePanelsRules)
{
    // The comma ends the number and leaves 3, while the trailing space in the next text makes 3.14
    // read as 314.
    texts.R2 = "3,14";
    texts.S2 = "3.14 ";
    // Too small for a limit: it becomes 0 without a fault, whereas a limit that is too large
    // raises one.
    texts.S1 = "1e-40";
    // An empty angle reads as the minimum 0 and is then moved to 0.05, just as 90 becomes 89.95.
    texts.Alfa = "";
    texts.Beta = "90";
    texts.Dist = "1e39";  // fits a double, unlike a limit
    texts.X = "r\u00b72";
    ReadPanel(texts, view, reading);
    EXPECT_EQ(view.R2, 3);
    EXPECT_EQ(view.S2, 314);
    EXPECT_EQ(view.S1, 0);
    EXPECT_EQ(reading.Alfa, 0.05);
    EXPECT_EQ(reading.Beta, 89.95);
    EXPECT_EQ(view.CenterDist, 1e39);
    EXPECT_EQ(reading.FormulaX,
              "r\xb7"
              "2");
}

// A fault ends the reading where it happens: earlier destinations hold their new
// values, later ones their old values.
TEST_F(PanelReadingTest, FaultKeepsTheValuesWrittenBeforeIt)
{
    struct Case {
        const char* Name;
        // A pointer to member lets each row name the one text that is spoiled.
        std::string TPanelTexts::*Text;
        bool SixByteWritten;  // R1 (the fifth limit) read before the fault
        bool FormulaWritten;
        bool LightWritten;
    };
    const Case cases[] = {
        {"first limit", &TPanelTexts::X1, false, false, false},
        {"last limit", &TPanelTexts::S2, true, false, false},
        {"light angle", &TPanelTexts::LightBeta, true, true, true},
        {"distance", &TPanelTexts::Dist, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap caseFrame;
        TView3D caseView(caseFrame);
        // 777 is a marker that the default texts do not produce, so any other value later proves
        // that the field was written.
        caseView.R1 = caseView.AlfaLight = 777;
        TSurfaceInputs caseReading;
        caseReading.FormulaX = "old";
        TPanelTexts caseTexts;
        // Beyond even a double, so it also faults in the distance, where 1e39 would be accepted.
        caseTexts.*c.Text = "1e400";
        ClearFaultFlags();
        EXPECT_EQ(RaisedKind([&] { ReadPanel(caseTexts, caseView, caseReading); }), FaultKind::Overflow);
        EXPECT_EQ(caseView.R1 != 777, c.SixByteWritten);
        EXPECT_EQ(caseReading.FormulaX != "old", c.FormulaWritten);
        EXPECT_EQ(caseView.AlfaLight != 777, c.LightWritten);
    }
}

TEST_F(PanelReadingTest, SetY2KeepsTheWindowsProportions)
{
    struct Case {
        const char* X1;
        const char* Y1;
        int Height;
        int Width;
        const char* Y2;
    };
    // The top is Y1 + (X2 - X1) * Height / Width, with X2 at its default 10. For a height of 300
    // that is -10 + 20 * 300 / 600 = 0.00; for Y1 = -10.123 it is 9.877, written as 9.88.
    const Case cases[] = {
        {"-10", "-10", 600, 600, "10.00"}, {"-10", "-5", 600, 600, "15.00"}, {"-10", "-10", 300, 600, "0.00"},
        {"-10", "-10", 0, 600, "-10.00"},  {"-9", "-10", 600, 600, "9.00"},  {"-10", "-10.123", 600, 600, "9.88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.X1) + " " + c.Y1 + " " + std::to_string(c.Height));
        texts.X1 = c.X1;
        texts.Y1 = c.Y1;
        EXPECT_EQ(SetY2(texts, c.Height, c.Width, view), c.Y2);
        // SetY2 also stores the X1 it read in the view.
        EXPECT_EQ(view.X1, TextToDouble(c.X1));
    }
}

TEST_F(PanelReadingTest, SetY2FaultsOnAZeroWidthAndKeepsY2)
{
    view.Y2 = 123;
    // 600 / 0 is a division by zero, but 0 / 0 below is an invalid operation, so the two report
    // different kinds.
    EXPECT_EQ(RaisedKind([&] { SetY2(texts, 600, 0, view); }), FaultKind::DivisionByZero);
    EXPECT_EQ(view.Y2, 123);
    EXPECT_EQ(RaisedKind([&] { SetY2(texts, 0, 0, view); }), FaultKind::InvalidOperation);
    texts.X1 = "1e400";
    EXPECT_EQ(RaisedKind([&] { SetY2(texts, 600, 600, view); }), FaultKind::Overflow);
    // Y2 is written only after the calculation succeeds, so the marker outlives all three faults.
    EXPECT_EQ(view.Y2, 123);
}

}  // namespace
