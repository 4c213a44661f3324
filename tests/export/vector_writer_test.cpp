// The vector pictures' own writer: numbers in plain decimals that read back to the
// same double (PDF reads no exponent), and a facet's outlines as the painter fills it.

#include "export/facet_outline.h"
#include "export/page_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

TEST(PageNumberTest, PlainDecimalsThatReadBackExactly)
{
    const double values[] = {0,
                             -0.0,
                             0.5,
                             296.6841099965579,
                             1.0 / 3,
                             -12.25,
                             1e20,
                             1e-7,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        std::string text;
        AppendPageNumber(text, value);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(PageNumberTest, NotFiniteIsZero)
{
    for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        std::string text = "x";
        AppendPageNumber(text, value);
        EXPECT_EQ(text, "x0");
    }
}

// Corners of a unit square's facet on the frame buffer, V0 .. V3 counter-clockwise,
// and the same with V3 folded across V0 V2.
TEST(FacetOutlineTest, OneQuadrilateralUnlessFolded)
{
    TTracedFacet facet;
    facet.Corner[0] = {0, 0};
    facet.Corner[1] = {4, 0};
    facet.Corner[2] = {4, 4};
    facet.Corner[3] = {0, 4};
    struct TCase {
        bool Filled[2];
        bool Folded;
        int Count;
        int Corners;
    } cases[] = {
        {{true, true}, false, 1, 4},  {{true, true}, true, 2, 3},    {{true, false}, false, 1, 3},
        {{false, true}, false, 1, 3}, {{false, false}, false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Filled[0] << c.Filled[1] << c.Folded);
        TTracedFacet traced = facet;
        traced.Filled[0] = c.Filled[0];
        traced.Filled[1] = c.Filled[1];
        if (c.Folded)
            traced.Corner[3] = {8, -4};
        const TFacetOutline outline = OutlineOfFacet(traced);
        ASSERT_EQ(outline.Count, c.Count);
        for (int o = 0; o < outline.Count; ++o)
            EXPECT_EQ(outline.Corners[o], c.Corners);
        if (outline.Count > 0) {
            EXPECT_EQ(outline.Point[0][0].x, (c.Filled[0] ? 0 : 4) + 0.5);  // half a pixel on the page
            EXPECT_EQ(outline.Point[0][0].y, (c.Filled[0] ? 0 : 4) + 0.5);
        }
    }
}
