#pragma once
// One drag on the picture, from the press to the release: the texts each
// pointer position asks for, turning the view or panning the world window.

#include "panel/panel_texts.h"
#include "panel/picture_point.h"
#include "panel/view_input.h"
#include "panel/view_turn.h"

#include <optional>

class TViewDrag {
public:
    // A drag of kind (Turn or Pan) pressed at press (picture pixels) on a panel
    // showing atPress, for a view window whose client area SetY2 reads as
    // clientWidth x clientHeight.
    TViewDrag(TDragKind kind, TPicturePoint press, const TPanelTexts& atPress, int clientWidth, int clientHeight);

    // The texts for the pointer at point (snapped to the angles' step with snap,
    // when turning); nullopt while they stay those last given (at first, those at
    // the press). Texts given always draw without a fault of the camera or of the
    // world window.
    std::optional<TPanelTexts> MoveTo(TPicturePoint point, bool snap);

    TDragKind Kind() const { return kind_; }
    // The texts last given, or those at the press.
    const TPanelTexts& Shown() const { return shown_; }

private:
    TDragKind kind_;
    TPicturePoint press_;
    TPanelTexts atPress_;
    TPanelTexts shown_;
    int clientWidth_;
    int clientHeight_;
    TTurnDrag turn_;
};
