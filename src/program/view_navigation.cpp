/*
 * Turns mouse, wheel and key input on the picture, and the view commands, into new panel texts and
 * renders them. Input that changes the view ends in Draw, which writes the model and then calls
 * Render. A drag lives in drag_ from press to release, and history_ gets one step for it at the
 * release. Drawn and HoldSteps keep the views in between out of the history.
 */
#include "program/view_navigation.h"

#include "panel/panel_render.h"
#include "panel/view_input.h"
#include "panel/view_presets.h"
#include "panel/world_window.h"

void TViewNavigation::Attach(TImage& picture)
{
    // Kept so that Draw can end the picture's own drag after a fault; it stays null until Attach
    // is called.
    picture_ = &picture;
    // The hand's measures are in the pixels of the 600 x 600 picture, whatever
    // size the frame buffer has: the world window maps onto either alike.
    const auto designed = [&picture](TPictureMouse mouse) {
        // The bitmap's size is read at each event, so a frame buffer resized after Attach is still
        // mapped correctly.
        mouse.At = InDesignedPixels(mouse.At, picture.Bitmap().Width(), picture.Bitmap().Height());
        return mouse;
    };
    picture.OnMouseDown = [this, designed](const TPictureMouse& mouse) { MouseDown(designed(mouse)); };
    picture.OnMouseMove = [this, designed](const TPictureMouse& mouse) { MouseMove(designed(mouse)); };
    picture.OnMouseUp = [this, designed](const TPictureMouse& mouse) { MouseUp(designed(mouse)); };
    picture.OnWheel = [this, &picture](double notches, bool ctrl, TPicturePoint at) {
        Wheel(notches, ctrl, InDesignedPixels(at, picture.Bitmap().Width(), picture.Bitmap().Height()));
    };
    picture.OnViewKey = [this](TViewKey key) { ViewKey(key); };
}

void TViewNavigation::Draw(const TPanelTexts& texts)
{
    try {
        // The model must hold the new texts before Render, which takes no argument and draws what
        // the model holds. After a fault the model keeps these texts.
        model_.SetTexts(texts);
        panel_.Render();
    } catch (...) {
        // One report of the fault, and the drag is over.
        drag_.reset();
        if (picture_)
            picture_->EndDrag();
        throw;
    }
}

void TViewNavigation::MouseDown(const TPictureMouse& mouse)
{
    if (panel_.PlayOrPause)
        panel_.PlayOrPause(false);  // a drag stops Play where it is
    // The drag starts from the texts and client size at the press. A second press replaces a drag
    // still under way.
    drag_.emplace(DragKindOf(mouse.Button, mouse.Ctrl), mouse.At, model_.Texts(), panel_.ClientWidth(),
                  panel_.ClientHeight());
}

void TViewNavigation::MouseMove(const TPictureMouse& mouse)
{
    if (!drag_)
        return;
    if (const std::optional<TPanelTexts> texts = drag_->MoveTo(mouse.At, mouse.Shift))
        Draw(*texts);
}

void TViewNavigation::MouseUp(const TPictureMouse& mouse)
{
    // The release point is drawn while drag_ is still set, so a Drawn call during that render adds
    // no step. The drag is then cleared and its final view recorded once.
    MouseMove(mouse);
    drag_.reset();
    history_.Record(model_.Texts());
}

void TViewNavigation::Wheel(double notches, bool ctrl, TPicturePoint at)
{
    const std::optional<TPanelTexts> texts =
        WheelKindOf(ctrl) == TWheelKind::Eye
            ? MovedEye(model_.Texts(), notches)
            : ZoomedWindow(model_.Texts(), notches, at, panel_.ClientWidth(), panel_.ClientHeight());
    // No texts means that the notches changed nothing to draw, so no render is run.
    if (texts)
        Draw(*texts);
}

void TViewNavigation::ViewKey(TViewKey key)
{
    // The play keys never reach ViewAfterKey: PlayPause passes true to toggle, StopPlay passes
    // false to pause.
    if (key == TViewKey::PlayPause || key == TViewKey::StopPlay) {
        if (panel_.PlayOrPause)
            panel_.PlayOrPause(key == TViewKey::PlayPause);
        return;
    }
    if (const std::optional<TPanelTexts> texts =
            ViewAfterKey(model_.Texts(), key, own_, panel_.ClientWidth(), panel_.ClientHeight()))
        Draw(*texts);
}

void TViewNavigation::StandardView(TViewAngles angles) { Draw(WithAngles(model_.Texts(), angles)); }

// Takes only the view from own_; the other texts stay as the model has them now.
void TViewNavigation::ResetView() { Draw(WithViewOf(model_.Texts(), own_)); }

void TViewNavigation::Back()
{
    if (const std::optional<TPanelTexts> texts = history_.Back())
        Draw(*texts);
}

void TViewNavigation::Forward()
{
    if (const std::optional<TPanelTexts> texts = history_.Forward())
        Draw(*texts);
}

void TViewNavigation::Drawn(const TPanelTexts& texts)
{
    if (!drag_ && !held_)
        history_.Record(texts);
}

void TViewNavigation::HoldSteps(bool moving)
{
    // Cleared before the final view is recorded, so later calls to Drawn count as steps again.
    held_ = moving;
    if (!moving)
        history_.Record(model_.Texts());
}
