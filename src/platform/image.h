#pragma once
// The image control that shows the frame buffer.

#include "platform/control.h"
#include "render/bitmap.h"

#include <functional>
#include <memory>

class TImage : public TControl {
public:
    explicit TImage(TWinControl* parent);
    ~TImage() override;

    // The picture's bitmap; the program writes its rows directly.
    TBitmap& Bitmap() { return *bitmap_; }

    // Draws the bitmap on the screen now: the picture is shown when this returns.
    void Repaint();
    // While held, the screen shows a copy of the bitmap taken now and at every
    // Repaint, not the bitmap itself: another thread may then write the bitmap
    // between repaints (a render beside the user-interface thread). Repaint runs
    // only while that writer waits.
    void HoldShownPicture(bool hold);
    // Writes the held copy back into the bitmap (nothing if none is held): the
    // picture on the screen is the bitmap again.
    void PutShownPictureBack();
    // Called after every Repaint (tests count frames with it).
    std::function<void()> OnRepainted;

private:
    TImage(TWinControl* parent, std::unique_ptr<TBitmap> bitmap);

    std::unique_ptr<TBitmap> bitmap_;
    bool held_ = false;
};
