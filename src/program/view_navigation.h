#pragma once
// The view by hand: the mouse, the wheel and the keys on the picture, the
// standard views, and Back and Forward through the views drawn. Each writes the
// panel's model as a user would type its texts and draws them with Plocha.

#include "panel/panel_model.h"
#include "panel/panel_texts.h"
#include "panel/view_drag.h"
#include "panel/view_history.h"
#include "panel/view_turn.h"
#include "platform/image.h"

#include <functional>
#include <optional>
#include <utility>

// What the view by hand needs of the panel and the view window, besides the model.
struct TViewPanel {
    std::function<void()> Render;      // Plocha: the full render of the model's texts
    std::function<int()> ClientWidth;  // the view window's client area, as SetY2 reads it
    std::function<int()> ClientHeight;
    // Play of the parameter t: Space on the picture (true) starts or pauses it; Esc
    // and a drag on the picture (false) pause it. May be empty.
    std::function<void(bool toggle)> PlayOrPause;
};

class TViewNavigation {
public:
    // Reads and writes model, which outlives it.
    TViewNavigation(TPanelModel& model, TViewPanel panel) : model_(model), panel_(std::move(panel)) {}

    // Hands the picture's mouse, wheel and keys to this.
    void Attach(TImage& picture);

    // The picture's events (TImage's handlers).
    void MouseDown(const TPictureMouse& mouse);
    void MouseMove(const TPictureMouse& mouse);
    void MouseUp(const TPictureMouse& mouse);
    void Wheel(double notches, bool ctrl, TPicturePoint at);
    void ViewKey(TViewKey key);

    // The View menu's commands: the standard view's angles; the view the surface
    // came with; the view drawn before (after) the current one.
    void StandardView(TViewAngles angles);
    void ResetView();
    void Back();
    void Forward();

    // A render from the panel drew texts: a step of the history, unless a drag
    // is under way (the whole drag is one step, noted at its release).
    void Drawn(const TPanelTexts& texts);
    // While moving, the views drawn are no steps of the history (a slider's drag,
    // Play); when it ends, the view drawn last is one.
    void HoldSteps(bool moving);
    // The view the surface came with (its file's texts, or the defaults).
    void SetOwnView(const TPanelTexts& texts) { own_ = texts; }

private:
    // Writes texts into the model and draws them; a fault of the render ends the
    // drag under way before it is reported.
    void Draw(const TPanelTexts& texts);

    TPanelModel& model_;
    TViewPanel panel_;
    TImage* picture_ = nullptr;
    std::optional<TViewDrag> drag_;
    TViewHistory history_;
    bool held_ = false;
    TPanelTexts own_;
};
