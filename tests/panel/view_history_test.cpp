// Back and Forward through the views drawn, as a browser goes through pages.

#include "panel/view_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TPanelTexts ViewAt(int alfa)
{
    TPanelTexts texts;
    texts.Alfa = std::to_string(alfa);
    return texts;
}

std::optional<std::string> AlfaOf(const std::optional<TPanelTexts>& texts)
{
    return texts ? std::optional<std::string>(texts->Alfa) : std::nullopt;
}

TEST(ViewHistory, BackAndForwardAsABrowser)
{
    TViewHistory history;
    EXPECT_EQ(history.Back(), std::nullopt);
    history.Record(ViewAt(10));
    history.Record(ViewAt(20));
    history.Record(ViewAt(20));  // drawn again: no step
    history.Record(ViewAt(30));
    EXPECT_EQ(history.Steps(), 3u);
    EXPECT_EQ(AlfaOf(history.Back()), "20");
    EXPECT_EQ(AlfaOf(history.Back()), "10");
    EXPECT_EQ(AlfaOf(history.Back()), std::nullopt);
    EXPECT_EQ(AlfaOf(history.Forward()), "20");
    // Drawing what Back gave adds nothing and keeps the way forward.
    history.Record(ViewAt(20));
    EXPECT_TRUE(history.CanGoForward());
    // A new view drops the steps ahead.
    history.Record(ViewAt(40));
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(AlfaOf(history.Forward()), std::nullopt);
    EXPECT_EQ(AlfaOf(history.Back()), "20");
    EXPECT_EQ(AlfaOf(history.Back()), "10");
}

TEST(ViewHistory, KeepsTheNewestStepsUpToItsCapacity)
{
    static_assert(kViewHistorySteps >= 100);
    TViewHistory history;
    for (int alfa = 0; alfa < 250; ++alfa)
        history.Record(ViewAt(alfa));
    EXPECT_EQ(history.Steps(), kViewHistorySteps);
    int back = 0;
    std::optional<TPanelTexts> oldest;
    while (const auto step = history.Back()) {
        oldest = step;
        ++back;
    }
    EXPECT_EQ(back, static_cast<int>(kViewHistorySteps) - 1);
    EXPECT_EQ(AlfaOf(oldest), std::to_string(250 - kViewHistorySteps));
}

}  // namespace
