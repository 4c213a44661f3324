// The shading of a facet: the colour of the side seen under the light, its
// truncated components, and what the painter draws for the rod and a degenerate facet.

#include "render/facets.h"
#include "render/shading.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

TEST(FacetColour, ScalesTheSeenSidesColourOrGoesBlack)
{
    struct Case {
        const char* name;
        double viewCos, lightCos;
        TRgb expected;
    };
    const Case cases[] = {
        {"front, half light", 0.7, 0.5, {71, 117, 127}},    {"back, half light", -0.7, -0.5, {127, 94, 56}},
        {"front, full light", 0.2, 1, {143, 235, 255}},     {"back, full light", -0.2, -1, {255, 188, 112}},
        {"front, light behind", 0.7, -0.5, {0, 0, 0}},      {"back, light in front", -0.7, 0.5, {0, 0, 0}},
        {"front, grazing light", 0.7, 0, {0, 0, 0}},        {"back, grazing light", -0.7, 0, {0, 0, 0}},
        {"edge-on counts as back", 0, -0.5, {127, 94, 56}}, {"degenerate", 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacetColour(c.viewCos, c.lightCos), c.expected);
    }
}

// The scaled component is |lightCos| x component in extended precision truncated
// toward zero, also where the product lies a hair below or above a whole number.
TEST(FacetColour, TruncatesTheExtendedProduct)
{
    std::vector<double> cosines;
    for (const int component : {143, 235, 255, 188, 112})
        for (int k = 1; k <= component; ++k) {
            const double exact = static_cast<double>(k) / component;
            cosines.insert(cosines.end(), {exact, std::nextafter(exact, 0.0), std::nextafter(exact, 2.0)});
        }
    std::mt19937_64 random(20261219);
    for (int i = 0; i < 20000; ++i)
        cosines.push_back(std::generate_canonical<double, 64>(random));
    const auto truncated = [](double cosine, int component) {
        return static_cast<int>(static_cast<long double>(cosine) * component);  // a plain conversion
    };
    for (const double c : cosines) {
        if (c > 1)
            continue;
        const TRgb front = FacetColour(1, c);
        const TRgb back = FacetColour(-1, -c);
        ASSERT_EQ(front,
                  (TRgb{static_cast<std::uint8_t>(truncated(c, 143)), static_cast<std::uint8_t>(truncated(c, 235)),
                        static_cast<std::uint8_t>(truncated(c, 255))}))
            << c;
        ASSERT_EQ(back,
                  (TRgb{static_cast<std::uint8_t>(truncated(c, 255)), static_cast<std::uint8_t>(truncated(c, 188)),
                        static_cast<std::uint8_t>(truncated(c, 112))}))
            << c;
    }
}

TEST_F(RenderTest, RodPiecesAtTheDefaultsShowTheirLitFront)
{
    SetUpCamera();
    MakeAxisRod(Facets, view.Eye);
    for (int i = 0; i < kRodFacetCount; ++i) {
        SCOPED_TRACE(i);
        PaintFacet(view, Facets[i]);
        EXPECT_EQ((TRgb{view.ColorR, view.ColorG, view.ColorB}), (TRgb{61, 101, 110}));
    }
}

TEST_F(RenderTest, ADegenerateFacetIsDrawnBlack)
{
    SetUpCamera();
    view.ClearImage(255, 255, 230);
    TFacet pole;  // corners 0 and 1 coincide, as at a pole of a parametrisation
    pole.Vertex[0] = {0, 0, 4};
    pole.Vertex[1] = {0, 0, 4};
    pole.Vertex[2] = {3, 0, 4};
    pole.Vertex[3] = {3, 3, 4};
    PaintFacet(view, pole);
    EXPECT_EQ((TRgb{view.ColorR, view.ColorG, view.ColorB}), kUnlitColour);
    EXPECT_GT(CountPixels(frame, kUnlitColour), 100);
}

}  // namespace
