/*
 * Keeps drawn texts in a queue with an index on the current step, which Back and Forward move.
 */
#include "panel/view_history.h"

void TViewHistory::Record(const TPanelTexts& drawn)
{
    if (!steps_.empty() && steps_[current_] == drawn)
        return;
    // With five steps and index 2 current, indexes 3 and 4 go.
    if (!steps_.empty())
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, steps_.end());
    steps_.push_back(drawn);
    // Capacity is at least 1, so the new step stays.
    if (steps_.size() > capacity_)
        steps_.pop_front();
    current_ = steps_.size() - 1;
}

std::optional<TPanelTexts> TViewHistory::Back()
{
    if (!CanGoBack())
        return std::nullopt;
    return steps_[--current_];
}

std::optional<TPanelTexts> TViewHistory::Forward()
{
    if (!CanGoForward())
        return std::nullopt;
    return steps_[++current_];
}
