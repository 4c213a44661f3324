// The panel's model: writes from outside are told to the listeners once and only
// when a text changed; a widget's report is stored and told to nobody; a write a
// listener makes reaches every listener, each seeing the texts as they then stand.

#include "panel/panel_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(PanelModel, StartsAtTheDefaults) { EXPECT_EQ(TPanelModel().Texts(), TPanelTexts{}); }

TEST(PanelModel, TellsTheListenersOnlyOfWritesThatChangeAText)
{
    TPanelTexts dragged;
    dragged.Alfa = "47";
    dragged.X1 = "-12.5";
    struct Case {
        const char* Name;
        std::function<void(TPanelModel&)> Write;
        int Told;  // how often each listener hears of it
        TPanelTexts After;
    };
    TPanelTexts typedX = TPanelTexts{};
    typedX.X = "r";
    TPanelTexts slidT = TPanelTexts{};
    slidT.T = "0.25";
    const Case cases[] = {
        {"every text, some changed", [&](TPanelModel& m) { m.SetTexts(dragged); }, 1, dragged},
        {"every text, none changed", [](TPanelModel& m) { m.SetTexts(TPanelTexts{}); }, 0, TPanelTexts{}},
        {"one text changed", [](TPanelModel& m) { m.SetText(&TPanelTexts::T, "0.25"); }, 1, slidT},
        {"one text as it stands", [](TPanelModel& m) { m.SetText(&TPanelTexts::Beta, "25"); }, 0, TPanelTexts{}},
        {"a widget's report", [](TPanelModel& m) { m.Take(&TPanelTexts::X, "r"); }, 0, typedX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPanelModel model;
        std::vector<TPanelTexts> first;
        std::vector<TPanelTexts> second;
        model.Listen([&](const TPanelTexts& texts) { first.push_back(texts); });
        model.Listen([&](const TPanelTexts& texts) { second.push_back(texts); });
        c.Write(model);
        EXPECT_EQ(model.Texts(), c.After);
        ASSERT_EQ(first.size(), static_cast<std::size_t>(c.Told));
        EXPECT_EQ(second, first);
        for (const TPanelTexts& told : first)
            EXPECT_EQ(told, c.After);
    }
}

// A listener that writes again (an edit that cannot hold a text and reports what
// it shows instead, or one that derives a text): every listener hears of the
// second write, and the later listener then sees only the texts as they end.
TEST(PanelModel, AWriteOfAListenerReachesEveryListener)
{
    TPanelModel model;
    std::vector<std::string> heard;
    model.Listen([&](const TPanelTexts& texts) {
        heard.push_back("first " + texts.Y2);
        if (texts.Y1 == "-5" && texts.Y2 == "10")
            model.SetText(&TPanelTexts::Y2, "15.00");
    });
    model.Listen([&](const TPanelTexts& texts) { heard.push_back("second " + texts.Y2); });
    model.SetText(&TPanelTexts::Y1, "-5");
    EXPECT_EQ(model.Texts().Y2, "15.00");
    EXPECT_EQ(heard, (std::vector<std::string>{"first 10", "first 15.00", "second 15.00", "second 15.00"}));
}

}  // namespace
