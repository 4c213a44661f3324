#pragma once
// Back and Forward through the surfaces and views drawn, as a browser goes
// through pages: each step the panel's texts as they were drawn.

#include "panel/panel_texts.h"

#include <cstddef>
#include <deque>
#include <optional>

// How many steps the history keeps; the oldest go first.
inline constexpr std::size_t kViewHistorySteps = 200;

class TViewHistory {
public:
    explicit TViewHistory(std::size_t capacity = kViewHistorySteps) : capacity_(capacity < 1 ? 1 : capacity) {}

    // Notes drawn as the newest step after the current one, dropping the steps
    // ahead of the current one and the oldest beyond the capacity; texts equal to
    // the current step's add nothing (a view drawn again, or one gone back to).
    void Record(const TPanelTexts& drawn);

    // The step before (after) the current one, which becomes the current one;
    // nullopt at the first (last) step.
    std::optional<TPanelTexts> Back();
    std::optional<TPanelTexts> Forward();

    bool CanGoBack() const { return current_ > 0; }
    bool CanGoForward() const { return current_ + 1 < steps_.size(); }
    std::size_t Steps() const { return steps_.size(); }

private:
    std::size_t capacity_;
    std::deque<TPanelTexts> steps_;
    std::size_t current_ = 0;  // index of the current step, when there is one
};
