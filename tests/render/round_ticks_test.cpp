// An axis's ticks: three to six round values covering the range, labelled as the
// round numbers they are.

#include "render/round_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LabelsOf(double low, double high)
{
    const TRoundTicks ticks = RoundTicks(low, high);
    std::vector<std::string> labels;
    for (int i = 0; i < ticks.Count; ++i)
        labels.push_back(TickLabel(ticks, i));
    return labels;
}

struct TTicksCase {
    const char* Name;
    double Low;
    double High;
    std::vector<std::string> Labels;
};

const TTicksCase kTicksCases[] = {
    {"UnitRange", 0, 1, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
    {"DefaultR", -3.14, 3.14, {"-4", "-2", "0", "2", "4"}},
    {"WidenedToFives", -7, 7, {"-10", "-5", "0", "5", "10"}},
    {"Tenths", 0.1, 0.3, {"0.1", "0.15", "0.2", "0.25", "0.3"}},
    {"EndsGivenHighFirst", 1, 0, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
    {"FlatAtZero", 0, 0, {"-0.5", "0", "0.5"}},
    {"FlatElsewhere", 5, 5, {"4.5", "5", "5.5"}},
    {"NarrowFarFromZero", 100, 101, {"100", "100.2", "100.4", "100.6", "100.8", "101"}},
    {"Millions", 0, 2e6, {"0", "500000", "1000000", "1500000", "2000000"}},
    {"TensOfMillions", 0, 3e7, {"0", "1e7", "2e7", "3e7"}},
    {"HundredThousandths", 0, 4e-5, {"0", "0.00001", "0.00002", "0.00003", "0.00004"}},
    {"Millionths", 1e-7, 3e-7, {"1e-7", "1.5e-7", "2e-7", "2.5e-7", "3e-7"}},
    {"NegativeOnly", -0.73, -0.21, {"-0.8", "-0.6", "-0.4", "-0.2"}},
    {"NotANumber", std::nan(""), 1, {}},
    {"Infinite", -std::numeric_limits<double>::infinity(), 0, {}},
    {"BeyondTheDoubles", -1e308, 1e308, {}},
};

class RoundTicksTest : public testing::TestWithParam<TTicksCase> {};

}  // namespace

TEST_P(RoundTicksTest, LabelsReadAsRoundNumbers)
{
    EXPECT_EQ(LabelsOf(GetParam().Low, GetParam().High), GetParam().Labels);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RoundTicksTest, testing::ValuesIn(kTicksCases),
                         [](const testing::TestParamInfo<TTicksCase>& info) { return info.param.Name; });

// Ranges of every width and place: three to six ticks, the first at or below the low
// end and the last at or above the high end, a step of 1, 2 or 5 times a power of
// ten, and each label reading back to exactly its tick's value.
TEST(RoundTicksSweepTest, TicksCoverTheRangeInRoundSteps)
{
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> exponent(-9, 9);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int round = 0; round < 20000; ++round) {
        const double scale = std::pow(10.0, exponent(random));
        const double low = unit(random) * scale;
        const double high = low + std::abs(unit(random)) * scale * std::pow(10.0, -std::abs(unit(random)) * 3);
        const TRoundTicks ticks = RoundTicks(low, high);
        SCOPED_TRACE(testing::Message() << low << " .. " << high);
        ASSERT_GE(ticks.Count, 3);
        ASSERT_LE(ticks.Count, 6);
        EXPECT_TRUE(ticks.Mantissa == 1 || ticks.Mantissa == 2 || ticks.Mantissa == 5);
        EXPECT_LE(TickValue(ticks, 0), low);
        EXPECT_GE(TickValue(ticks, ticks.Count - 1), high);
        for (int i = 0; i < ticks.Count; ++i) {
            const std::string label = TickLabel(ticks, i);
            EXPECT_EQ(std::strtod(label.c_str(), nullptr), TickValue(ticks, i)) << label;
            EXPECT_LE(label.size(), 12u) << label;
        }
    }
}
