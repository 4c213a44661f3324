// The render pipeline: facet buffer and sampling, depth sort, shading and painting,
// the full render and the build-up animation, on a 600 x 600 frame buffer.

#include "numbers/float_fault.h"
#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "panel/render_status.h"
#include "render/facets.h"
#include "render/shading.h"
#include "render/sort_facets.h"
#include "render/surface_render.h"
#include "render/view3d.h"
#include "support/default_scene.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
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

bool SameFacet(const TFacet& a, const TFacet& b) { return std::memcmp(&a, &b, sizeof(TFacet)) == 0; }

bool SameFacets(const std::vector<TFacet>& a, const std::vector<TFacet>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameFacet);
}

int CountPixels(const TBitmap& frame, TRgb colour)
{
    int count = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const std::uint8_t* pixel = frame.ScanLine(y) + 3 * x;
            count += pixel[0] == colour.Blue && pixel[1] == colour.Green && pixel[2] == colour.Red;
        }
    return count;
}

// The view and variables with the panel's default texts, as the panel reads them.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() : view(frame)
    {
        frame.SetWidth(kDefaultFrameSize);
        frame.SetHeight(kDefaultFrameSize);
        inputs = SetDefaultView(view);
        ClearFaultFlags();
    }

    // Camera, light and window as a render sets them, without sampling.
    void SetUpCamera()
    {
        view.SetWindow(view.X1, view.X2, view.Y1, view.Y2);
        view.SetCamera(view.Eye, inputs.Alfa, inputs.Beta, view.CenterDist);
        view.AnglesToVector(view.LightDir, view.AlfaLight, view.BetaLight);
    }

    // An animation that records its frames and pauses instead of showing and waiting.
    TRenderReport Animate()
    {
        shownFrames.clear();
        pauses.clear();
        TAnimationCallbacks callbacks;
        callbacks.ShowFrame = [this](const TRenderReport& progress) { shownFrames.push_back(progress); };
        callbacks.Pause = [this](int milliseconds) { pauses.push_back({milliseconds, shownFrames}); };
        return AnimateSurface(view, variables, inputs, callbacks);
    }

    struct PauseRecord {
        int Milliseconds;
        std::vector<TRenderReport> FramesBefore;
    };

    TBitmap frame;
    TView3D view;
    TFormulaVariables variables;
    TSurfaceInputs inputs;
    std::vector<TRenderReport> shownFrames;
    std::vector<PauseRecord> pauses;
};

// --- Sampling ---

TEST_F(RenderTest, DefaultLimitsAreTheSixByteRoundings)
{
    EXPECT_EQ(view.R1, -3.139999999999418);
    EXPECT_EQ(view.R2, 3.139999999999418);
    EXPECT_EQ(view.S1, 3.139999999999418);
    EXPECT_EQ(view.S2, 6.279999999998836);
}

TEST_F(RenderTest, DefaultRenderMakes81BandsOf21Facets)
{
    const TRenderReport report = RenderSurface(view, variables, inputs);
    EXPECT_EQ(view.RStep, 0.07849999999998544);
    EXPECT_EQ(view.SStep, 0.15699999999997089);
    EXPECT_EQ(report.Bands, 81);
    EXPECT_EQ(report.FacetCount - 1, 1721);
    EXPECT_EQ(report.Passes, 1);
    EXPECT_FALSE(report.BufferFull);
    EXPECT_FALSE(report.FirstFormulaFailure);
    EXPECT_EQ(RenderStatusText(report), "");
}

struct SamplingCase {
    const char* name;
    double R1, R2, S1, S2;  // kDefault keeps the panel's default
    int bands;
    int facetsPerBand;
};

class SamplingCount : public RenderTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(SamplingCount, BandsAndFacets)
{
    const SamplingCase& c = GetParam();
    for (auto [field, value] : {std::pair{&view.R1, c.R1}, {&view.R2, c.R2}, {&view.S1, c.S1}, {&view.S2, c.S2}})
        if (!std::isnan(value))
            *field = value;
    const TRenderReport report = RenderSurface(view, variables, inputs);
    EXPECT_EQ(report.Bands, c.bands);
    EXPECT_EQ(report.FacetCount, kRodFacetCount + c.bands * c.facetsPerBand);
    EXPECT_FALSE(report.BufferFull);
}

constexpr double kDefault = std::numeric_limits<double>::quiet_NaN();

// The band count hangs on the last bit of every step: the nearest doubles of the
// texts give one band fewer than the six-byte limits. A negative step makes one
// facet per band (s) or one band (r).
INSTANTIATE_TEST_SUITE_P(Limits, SamplingCount,
                         ::testing::Values(SamplingCase{"NearestDoubles", -3.14, 3.14, 3.14, 6.28, 80, 21},
                                           SamplingCase{"S2BelowS1", kDefault, kDefault, 6.28, 3.14, 81, 1},
                                           SamplingCase{"R2BelowR1", 3.14, -3.14, kDefault, kDefault, 1, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, EveryRodPieceIsInEveryRender)
{
    struct Variant {
        const char* name;
        TSurfaceInputs inputs;
    };
    const Variant variants[] = {
        {"defaults", inputs},
        {"other surface and view", {"r", "s", "r*s", 120, -40}},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        inputs = variant.inputs;
        const TRenderReport report = RenderSurface(view, variables, inputs);
        for (int i = 0; i < kRodFacetCount; ++i) {
            const double z0 = 0.5 * i - 7;
            const double z1 = z0 + 0.5;
            TFacet piece;
            piece.Vertex[0] = {0.05, -0.05, z0};
            piece.Vertex[1] = {0.05, 0.05, z0};
            piece.Vertex[2] = {0.05, -0.05, z1};
            piece.Vertex[3] = {0.05, 0.05, z1};
            piece.EyeDist2 = EyeDistance2(view.Eye, piece.Vertex[0]);
            const int found =
                std::count_if(Facets, Facets + report.FacetCount, [&](const TFacet& f) { return SameFacet(f, piece); });
            EXPECT_EQ(found, 1) << "rod piece " << i;
        }
    }
}

TEST_F(RenderTest, FacetCornersFollowTheParameterRectangle)
{
    inputs = {"r", "s", "0", 30, 25};
    const int count = RenderSurface(view, variables, inputs).FacetCount;
    // A surface facet maps r, s to x, y, so its corners go around its rectangle;
    // find the one that begins at r = R1, s = S1 after the sort.
    const TFacet* first = std::find_if(
        Facets, Facets + count, [&](const TFacet& f) { return f.Vertex[0].x == view.R1 && f.Vertex[0].y == view.S1; });
    ASSERT_NE(first, Facets + count);
    const double sNext = static_cast<long double>(view.S1) + view.SStep;
    const double rNext = static_cast<long double>(view.R1) + view.RStep;
    EXPECT_EQ(first->Vertex[1].x, view.R1);
    EXPECT_EQ(first->Vertex[1].y, sNext);
    EXPECT_EQ(first->Vertex[2].x, rNext);
    EXPECT_EQ(first->Vertex[2].y, sNext);
    EXPECT_EQ(first->Vertex[3].x, rNext);
    EXPECT_EQ(first->Vertex[3].y, static_cast<double>(static_cast<long double>(sNext) - view.SStep));
    EXPECT_EQ(first->EyeDist2, EyeDistance2(view.Eye, first->Vertex[0]));
}

TEST_F(RenderTest, AFormulaFailingEverywhereStillRendersAndIsReported)
{
    inputs.FormulaZ = "ln(r-10)";
    const TRenderReport report = RenderSurface(view, variables, inputs);
    EXPECT_EQ(report.FacetCount, 1722);
    ASSERT_TRUE(report.FirstFormulaFailure);
    EXPECT_EQ(report.FirstFormulaFailure->Coordinate, 'z');
    EXPECT_EQ(report.FirstFormulaFailure->R, view.R1);
    EXPECT_EQ(report.FirstFormulaFailure->S, view.S1);
    EXPECT_EQ(RenderStatusText(report), "z(r,s): Záporný argument logaritmu at r = -3.14, s = 3.14");
    // Every surface facet carries z = 1e20 in Vertex[0], so the rod sorts first.
    for (int k = 0; k < kRodFacetCount; ++k)
        EXPECT_EQ(Facets[k].Vertex[0].x, 0.05) << k;
    for (int k = kRodFacetCount; k < report.FacetCount; ++k)
        ASSERT_EQ(Facets[k].Vertex[0].z, 1e20) << k;
}

TEST_F(RenderTest, EqualLimitsStopAtTheBufferCapacity)
{
    struct Case {
        const char* name;
        double* equalFrom;  // this limit is set to its partner
        double* equalTo;
        int bands;
    };
    const Case cases[] = {
        {"equal s: one band fills the buffer", &view.S2, &view.S1, 1},
        {"equal r: bands of 21 at one r", &view.R2, &view.R1, (kFacetCapacity - kRodFacetCount) / 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double saved = *c.equalFrom;
        *c.equalFrom = *c.equalTo;
        const TRenderReport report = RenderSurface(view, variables, inputs);
        *c.equalFrom = saved;
        EXPECT_TRUE(report.BufferFull);
        EXPECT_EQ(report.FacetCount, kFacetCapacity);
        EXPECT_EQ(report.Bands, c.bands);
        EXPECT_EQ(report.Passes, 1);
        const std::string status = RenderStatusText(report);
        EXPECT_NE(status.find("facet buffer filled up (50,001 facets)"), std::string::npos) << status;
    }
}

TEST_F(RenderTest, AFaultInTheSamplingEndsTheRenderBeforeAnyPainting)
{
    inputs.FormulaX = "10^200";  // the squared distance from the eye leaves the double range
    view.ClearImage(0, 0, 0);
    try {
        RenderSurface(view, variables, inputs);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.Kind(), FaultKind::Overflow);
    }
    EXPECT_EQ(CountPixels(frame, {255, 255, 230}), 600 * 600);
}

// --- Depth sort ---

// Facets keyed by keys, tagged by their starting index in Vertex[0].x.
std::vector<TFacet> TaggedFacets(const std::vector<double>& keys)
{
    std::vector<TFacet> facets(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        facets[i].EyeDist2 = keys[i];
        facets[i].Vertex[0].x = static_cast<double>(i);
        facets[i].Vertex[3].z = -static_cast<double>(i);  // the record must move whole
    }
    return facets;
}

std::string TagLetters(const std::vector<TFacet>& facets)
{
    std::string letters;
    for (const TFacet& f : facets)
        letters += static_cast<char>('a' + static_cast<int>(f.Vertex[0].x));
    return letters;
}

TEST(SortFacets, EqualKeysEndInTheQuicksortsOwnOrder)
{
    struct Case {
        const char* name;
        std::vector<double> keys;
        const char* order;
    };
    const Case cases[] = {
        {"two pairs", {2, 1, 2, 1}, "dbac"},
        {"three equal", {5, 5, 5}, "cba"},
        {"five with ties", {3, 1, 2, 1, 3}, "bdcea"},
        {"one record", {7}, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TFacet> facets = TaggedFacets(c.keys);
        SortFacets(facets.data(), 0, static_cast<int>(facets.size()) - 1);
        EXPECT_EQ(TagLetters(facets), c.order);
        for (const TFacet& f : facets)
            EXPECT_EQ(f.Vertex[3].z, -f.Vertex[0].x);
    }
}

TEST(SortFacets, LeavesRecordsOutsideTheRangeAlone)
{
    std::vector<TFacet> facets = TaggedFacets({9, 8, 3, 1, 2, 0, -1});
    SortFacets(facets.data(), 2, 4);
    EXPECT_EQ(TagLetters(facets), "abdecfg");
}

// The order the sort is defined by, written out step by step on its own: a key
// list and the tags that travel with it, the pivot taken from the middle before
// anything moves, scans that stop at equal keys, then the left part and the right
// part, each by plain recursion.
struct ReferenceSort {
    std::vector<double> keys;
    std::vector<int> tags;

    void Sort(int first, int last)
    {
        int up = first;
        int down = last;
        const double pivot = keys[static_cast<std::size_t>(first + last) / 2];
        for (;;) {
            while (keys[up] < pivot)
                up = up + 1;
            while (keys[down] > pivot)
                down = down - 1;
            if (up <= down) {
                const double key = keys[up];
                const int tag = tags[up];
                keys[up] = keys[down];
                tags[up] = tags[down];
                keys[down] = key;
                tags[down] = tag;
                up = up + 1;
                down = down - 1;
            }
            if (down < up)
                break;
        }
        if (first < down)
            Sort(first, down);
        if (up < last)
            Sort(up, last);
    }
};

TEST(SortFacets, GivesTheReferenceOrderAndAPermutationInOrder)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 60; ++round) {
        const int size = 1 + static_cast<int>(random() % 3000);
        const int distinctKeys = 1 + static_cast<int>(random() % 40);  // many ties
        std::vector<double> keys(size);
        for (double& key : keys)
            key = static_cast<double>(random() % distinctKeys) * 0.25;
        SCOPED_TRACE("round " + std::to_string(round));
        ReferenceSort reference{keys, {}};
        for (int i = 0; i < size; ++i)
            reference.tags.push_back(i);
        reference.Sort(0, size - 1);

        std::vector<TFacet> sorted = TaggedFacets(keys);
        SortFacets(sorted.data(), 0, size - 1);
        std::vector<TDepthKey> depthKeys;
        for (int i = 0; i < size; ++i)
            depthKeys.push_back({keys[i], i});
        SortDepthKeys(depthKeys.data(), 0, size - 1);
        for (int k = 0; k < size; ++k) {
            ASSERT_EQ(static_cast<int>(sorted[k].Vertex[0].x), reference.tags[k]) << k;
            ASSERT_EQ(sorted[k].Vertex[3].z, -sorted[k].Vertex[0].x) << k;  // moved whole
            ASSERT_EQ(depthKeys[k].Slot, reference.tags[k]) << k;
            ASSERT_EQ(depthKeys[k].EyeDist2, keys[reference.tags[k]]) << k;
        }
        ASSERT_TRUE(std::is_sorted(reference.keys.begin(), reference.keys.end()));
        std::vector<int> tags = reference.tags;
        std::sort(tags.begin(), tags.end());
        for (int i = 0; i < size; ++i)
            ASSERT_EQ(tags[i], i);
    }
}

// Keys on which every partition of this quicksort splits off one record only, and
// leaves the rest on the left, where plain recursion nests one call deeper each
// time: the middle record of each remaining range 0..k holds its largest key.
// Built by replaying the exchange that each partition will make.
std::vector<double> LopsidedKeys(int size)
{
    std::vector<int> slotAt(size);
    for (int i = 0; i < size; ++i)
        slotAt[i] = i;
    std::vector<double> keys(size);
    for (int k = size - 1; k >= 0; --k) {
        const int middle = k / 2;
        keys[slotAt[middle]] = k;
        std::swap(slotAt[middle], slotAt[k]);
    }
    return keys;
}

struct LopsidedSort {
    std::vector<TFacet> facets;
};

void* SortLopsided(void* job)
{
    std::vector<TFacet>& facets = static_cast<LopsidedSort*>(job)->facets;
    SortFacets(facets.data(), 0, static_cast<int>(facets.size()) - 1);
    return nullptr;
}

TEST(SortFacets, SortsLopsidedKeysOnASmallStack)
{
    constexpr int kRecords = 20001;
    LopsidedSort job{TaggedFacets(LopsidedKeys(kRecords))};
    // Plain recursion would nest 20,000 calls, far beyond 64 KiB; the sort fits
    // only if its depth stays logarithmic.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, SortLopsided, &job), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    for (int i = 0; i < kRecords; ++i)
        ASSERT_EQ(job.facets[i].EyeDist2, i);
}

// --- Shading ---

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

// --- Build-up animation ---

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
