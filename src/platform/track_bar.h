#pragma once
// A horizontal slider over whole positions 0 .. Positions(): the Parameters
// window's, one a parameter.

#include "platform/control.h"

class TTrackBar : public TControl {
public:
    // Positions 0 .. positions; keys step by a hundredth of them (PageUp and PageDown
    // by a tenth), as the wheel does.
    TTrackBar(TWinControl* parent, int positions);

    int Position() const;
    // Moves the slider without OnChange.
    void SetPosition(int position);
    int Positions() const { return positions_; }

    // The user moved the slider (a drag's every step, a key, a click, the wheel).
    TNotifyEvent OnChange;
    // A drag with the mouse began, ended.
    TNotifyEvent OnDragBegin;
    TNotifyEvent OnDragEnd;

private:
    int positions_;
};
