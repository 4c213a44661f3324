#pragma once
// The image control that shows the frame buffer, scaled to fit the control,
// and hands the mouse, the wheel and the keys on it to the program in the
// picture's own pixels.

#include "panel/picture_point.h"
#include "panel/view_input.h"
#include "platform/control.h"
#include "render/bitmap.h"

#include <functional>
#include <memory>

// A mouse event on the picture.
struct TPictureMouse {
    TPointerButton Button = TPointerButton::Left;  // pressed or released; for a move, the one held
    bool Shift = false;
    bool Ctrl = false;
    TPicturePoint At;  // in the bitmap's pixels, however the picture is scaled
};

class TImage : public TControl {
public:
    explicit TImage(TWinControl* parent);
    ~TImage() override;

    // The picture's bitmap; the program writes its rows directly.
    TBitmap& Bitmap() { return *bitmap_; }

    // Draws the bitmap on the screen now: the picture is shown when this returns.
    // It stands at the control's top-left corner as large as fits the control,
    // keeping its proportions (centred in the room left), sharp at whole multiples.
    void Repaint();
    // While held, the screen shows a copy of the bitmap taken now and at every
    // Repaint, not the bitmap itself: another thread may then write the bitmap
    // between repaints (a render beside the user-interface thread). Repaint runs
    // only while that writer waits.
    void HoldShownPicture();
    // Ends the hold. endedShown: the writer's last act was a Repaint, so the bitmap
    // is what the screen shows and the next hold needs no copy of it (a drag draws
    // one render after another); otherwise the next hold copies it.
    void ReleaseShownPicture(bool endedShown);
    // Writes the held copy back into the bitmap (nothing if none is held): the
    // picture on the screen is the bitmap again.
    void PutShownPictureBack();
    // Called after every Repaint (tests count frames with it).
    std::function<void()> OnRepainted;

    // The mouse on the picture, each handler run in the fault guard. A drag is a
    // press of the left or middle button, the moves while it is held and its
    // release. Moves never queue up behind a slow handler: those the window
    // system delivers meanwhile leave only the latest, handed over once the
    // events before it are handled; a release hands over a move still pending
    // first. The right button is the context menu's.
    std::function<void(const TPictureMouse&)> OnMouseDown;
    std::function<void(const TPictureMouse&)> OnMouseMove;
    std::function<void(const TPictureMouse&)> OnMouseUp;
    // The wheel over the picture: notches away from the user, Ctrl held, where.
    std::function<void(double notches, bool ctrl, TPicturePoint at)> OnWheel;
    // A view key while the picture's window is active and no edit has the focus
    // (arrows, + = -, 0, Home, Space, Esc).
    std::function<void(TViewKey key)> OnViewKey;
    // Ends the drag under way: its pending move and its release are not handed over.
    void EndDrag();
    // Whether a drag is under way.
    bool Dragging() const;

private:
    TImage(TWinControl* parent, std::unique_ptr<TBitmap> bitmap);

    std::unique_ptr<TBitmap> bitmap_;
    bool held_ = false;
};
