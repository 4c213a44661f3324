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
    // Called after every Repaint (tests count frames with it).
    std::function<void()> OnRepainted;

private:
    TImage(TWinControl* parent, std::unique_ptr<TBitmap> bitmap);

    std::unique_ptr<TBitmap> bitmap_;
};
