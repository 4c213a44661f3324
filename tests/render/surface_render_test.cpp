// The build-up animation: a band per frame, its pause, its last picture, and where
// it stops when the buffer fills or r does not advance.

#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "panel/render_status.h"
#include "render/facets.h"
#include "render/shading.h"
#include "render/surface_render.h"
#include "support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A panel number as the panel delivers it: read, then rounded to the six-byte real.
double PanelReal(const char* text) { return RoundToSixByteReal(TextToReal(text)); }

// The pixels of a frame buffer, for comparing whole pictures.
std::vector<std::uint8_t> PixelsOf(const TBitmap& frame)
{
    const std::size_t bytes = frame.BytesPerLine() * static_cast<std::size_t>(frame.Height());
    return std::vector<std::uint8_t>(frame.Bits(), frame.Bits() + bytes);
}

std::vector<TFacet> BufferUpTo(int count) { return std::vector<TFacet>(Facets, Facets + count); }

bool SameFacets(const std::vector<TFacet>& a, const std::vector<TFacet>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameFacet);
}

TEST_F(RenderTest, DefaultAnimationGrowsOneBandPerFrame)
{
    const TRenderReport report = Animate();
    EXPECT_EQ(report.Frames, 81);
    EXPECT_EQ(shownFrames.size(), 81u);
    EXPECT_EQ(report.Bands, 161);
    EXPECT_EQ(report.Passes, 161);
    EXPECT_EQ(report.FacetCount, 3402);
    EXPECT_FALSE(report.BufferFull);
    // The pause comes once, after frame 1, while only the rod and the first band exist.
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].Milliseconds, 3000);
    ASSERT_EQ(pauses[0].FramesBefore.size(), 1u);
    EXPECT_EQ(pauses[0].FramesBefore[0].Bands, 1);
    EXPECT_EQ(pauses[0].FramesBefore[0].FacetCount, kRodFacetCount + 21);
    for (std::size_t f = 1; f < shownFrames.size(); ++f)
        ASSERT_EQ(shownFrames[f].Bands, shownFrames[f - 1].Bands + 2) << "frame " << f + 1;
}

TEST_F(RenderTest, AnimationEndsWithThePictureOfItsLastPass)
{
    const TRenderReport report = Animate();
    const std::vector<std::uint8_t> animated = PixelsOf(frame);
    view.ClearImage(255, 255, 230);
    PaintFacets(view, Facets, report.FacetCount - 1);
    EXPECT_TRUE(PixelsOf(frame) == animated);
}

TEST_F(RenderTest, AnimationWithSBelowS1GrowsOneFacetPerBand)
{
    std::swap(view.S1, view.S2);
    const TRenderReport report = Animate();
    EXPECT_EQ(report.Frames, 81);
    EXPECT_EQ(report.Bands, 161);
    EXPECT_EQ(report.FacetCount, kRodFacetCount + 161);
}

TEST_F(RenderTest, TwoAnimationsInARowGiveTheSamePicture)
{
    const TRenderReport first = Animate();
    const std::vector<std::uint8_t> firstPicture = PixelsOf(frame);
    const std::vector<TFacet> firstBuffer = BufferUpTo(first.FacetCount);
    const TRenderReport second = Animate();
    EXPECT_EQ(second.FacetCount, first.FacetCount);
    EXPECT_EQ(second.Frames, first.Frames);
    EXPECT_EQ(pauses.size(), 1u);
    EXPECT_TRUE(PixelsOf(frame) == firstPicture);
    EXPECT_TRUE(SameFacets(BufferUpTo(second.FacetCount), firstBuffer));
}

struct EndlessCase {
    const char* name;
    const char* R1;  // panel texts of the limits
    const char* R2;
    const char* S1;
    const char* S2;
    int bands;  // bands sampled before the buffer is full
};

class EndlessAnimation : public RenderTest, public ::testing::WithParamInterface<EndlessCase> {};

// A step that never carries r or s past its limit would sample for ever; the full
// buffer ends the first frame instead, with no pause after it.
TEST_P(EndlessAnimation, EndsAtTheBufferCapacity)
{
    const EndlessCase& c = GetParam();
    view.R1 = PanelReal(c.R1);
    view.R2 = PanelReal(c.R2);
    view.S1 = PanelReal(c.S1);
    view.S2 = PanelReal(c.S2);
    const TRenderReport report = Animate();
    EXPECT_TRUE(report.BufferFull);
    EXPECT_EQ(report.FacetCount, kFacetCapacity);
    EXPECT_EQ(report.Bands, c.bands);
    EXPECT_EQ(report.Passes, c.bands);
    EXPECT_EQ(report.Frames, 1);
    EXPECT_TRUE(pauses.empty());
    EXPECT_NE(RenderStatusText(report).find("filled up"), std::string::npos);
}

// One band fills the whole buffer.
INSTANTIATE_TEST_SUITE_P(EqualS, EndlessAnimation,
                         ::testing::Values(EndlessCase{"EqualS", "-3.14", "3.14", "2", "2", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Limits that never move r up end the animation after its first band, at once,
// instead of sampling that frame's bands until the buffer is full.
TEST_F(RenderTest, AnimationWhoseRDoesNotAdvanceStopsAfterTheFirstBand)
{
    const struct {
        const char* name;
        const char* R1;
        const char* R2;
    } cases[] = {
        {"r2 below r1", "3.14", "-3.14"}, {"equal limits", "1", "1"}, {"step lost in rounding", "1e30", "1e30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.R1 = PanelReal(c.R1);
        view.R2 = PanelReal(c.R2);
        pauses.clear();
        const TRenderReport report = Animate();
        EXPECT_TRUE(report.RStalled);
        EXPECT_FALSE(report.BufferFull);
        EXPECT_EQ(report.FacetCount, 21 + 21);
        EXPECT_EQ(report.Passes, 1);
        EXPECT_EQ(report.Frames, 1);
        EXPECT_TRUE(pauses.empty());
        EXPECT_NE(RenderStatusText(report).find("r does not advance"), std::string::npos);
    }
}

}  // namespace
