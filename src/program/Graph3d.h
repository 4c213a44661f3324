#pragma once
// The view window: a panel holding the image control that shows the picture. Its
// bitmap is the frame buffer the panel's render state draws into.

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image.h"
#include "render/bitmap.h"

#include <cstdint>

class TDraw3D : public TForm {
public:
    TDraw3D();

    TPanel* Panel;
    TImage* Image;
    // The context menu's Save Picture As: the panel's, which knows the texts that a
    // vector picture is drawn from.
    TNotifyEvent OnSavePicture;
    // The context menu's Copy Picture: the panel's, whose status line says it is done.
    TNotifyEvent OnCopyPicture;
    // The client area changed size, after the picture followed it.
    TNotifyEvent OnClientResized;

    // The picture shown: the image control's bitmap.
    TBitmap& Frame() { return Image->Bitmap(); }

    // Makes the panel, the image control and its 24-bit bitmap W by H pixels and
    // takes them out of alignment; from then on the panel and the image control
    // follow the window's client area, the picture scaled to fit.
    void SetImageSize(std::int32_t Width, std::int32_t Height);

private:
    // The panel and the image control (at 1,1 on it) as large as the client area.
    void FollowClientSize();
};

extern TDraw3D* Draw3D;
