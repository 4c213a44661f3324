/*
 * Checks the text that RenderStatusText makes from a render report. Each case fills a fresh
 * TRenderReport with a formula failure, the mark of a full facet buffer, both or neither, and
 * compares the text in the default style or in TStatusStyle::Explained. When both things went
 * wrong, the formula's line comes first and the facet buffer's follows after a line break.
 */
#include "panel/render_status.h"

#include "formula/formula_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The panel's status explains the engine's text in English and names no point for
// a formula that cannot be read; orvane-render's keeps the engine's words and the point.
TEST(RenderStatusTextTest, ExplainedFormulaErrors)
{
    struct Case {
        std::string errorText;
        std::string engineText;
        std::string explained;
    };
    const Case cases[] = {
        {"Děleni nulou", "y(r,s): Děleni nulou at r = 1.5, s = -2",
         "y(r,s): Děleni nulou (division by zero) at r = 1.5, s = -2"},
        {"Nepřípustný argument arccos", "y(r,s): Nepřípustný argument arccos at r = 1.5, s = -2",
         "y(r,s): Nepřípustný argument arccos (arccosine argument outside -1..1) at r = 1.5, s = -2"},
        {"Chybný zápis vzorce", "y(r,s): Chybný zápis vzorce at r = 1.5, s = -2",
         "y(r,s): Chybný zápis vzorce (malformed formula)"},
        {"Příliš dlouhý vzorec", "y(r,s): Příliš dlouhý vzorec at r = 1.5, s = -2",
         "y(r,s): Příliš dlouhý vzorec (formula too long)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorText);
        TRenderReport report;
        // The failure is built from the engine's own words, so each case also needs
        // FormulaErrorOfText to map them to the right error.
        report.FirstFormulaFailure = TFormulaFailure{'y', FormulaErrorOfText(c.errorText), 1.5, -2};
        EXPECT_EQ(RenderStatusText(report), c.engineText);
        EXPECT_EQ(RenderStatusText(report, TStatusStyle::Explained), c.explained);
        report.BufferFull = true;
        // Taking one character more than the explanation proves that a line break follows it
        // directly, without pinning the capacity sentence after it.
        EXPECT_EQ(RenderStatusText(report, TStatusStyle::Explained).substr(0, c.explained.size() + 1),
                  c.explained + "\n");
    }
}

TEST(RenderStatusText, SaysWhatWentWrong)
{
    // Both values test the number format: 0.000123456789 is rounded to six significant digits,
    // 0.000123457, and -2.5e-7 is shown as -2.5e-07.
    TFormulaFailure failure{'y', TFormulaError::DivisionByZero, 0.000123456789, -2.5e-7};
    struct Case {
        const char* name;
        bool withFailure;
        bool full;
        const char* expectedStart;
        bool twoLines;
    };
    const Case cases[] = {
        {"all well", false, false, "", false},
        {"formula", true, false, "y(r,s): Děleni nulou at r = 0.000123457, s = -2.5e-07", false},
        {"capacity", false, true, "The facet buffer filled up (50,001 facets)", false},
        {"both", true, true, "y(r,s): Děleni nulou at r = 0.000123457, s = -2.5e-07\nThe facet buffer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRenderReport report;
        if (c.withFailure)
            report.FirstFormulaFailure = failure;
        report.BufferFull = c.full;
        const std::string text = RenderStatusText(report);
        // Only the beginning is compared, so an empty expectation would match any text; the next
        // check closes that gap by requiring an empty text exactly when nothing is expected.
        EXPECT_EQ(text.substr(0, std::strlen(c.expectedStart)), c.expectedStart);
        EXPECT_EQ(text.empty(), *c.expectedStart == '\0');
        // One break joins the two lines and none ends the text.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.twoLines ? 1 : 0);
    }
}

}  // namespace
