/*
 * Builds the picture window as a client-aligned panel with a client-aligned image on it, and
 * passes menu commands and resizes to whichever handlers are set. SetImageSize ends that alignment
 * and gives the bitmap a width. Until then the zero width tells FollowClientSize to leave the
 * controls alone.
 */
#include "program/Graph3d.h"

TDraw3D* Draw3D = nullptr;

TDraw3D::TDraw3D()
{
    SetCaption("3-D View Window ");
    SetColorWhite();
    SetFont({"MS Sans Serif", -10});
    SetBounds(311, 91, 508, 527);

    Panel = new TPanel(this);
    Panel->SetBounds(0, 0, 500, 500);
    Panel->SetAlign(TAlign::alClient);

    Image = new TImage(Panel);
    Image->SetBounds(1, 1, 498, 498);
    Image->SetAlign(TAlign::alClient);

    OnResize = [this](TObject* sender) {
        FollowClientSize();
        if (OnClientResized)
            OnClientResized(sender);
    };

    TMenu* picture = ContextMenu();
    picture->Add("&Save Picture As...", "Ctrl+S", [this](TObject* sender) {
        if (OnSavePicture)
            OnSavePicture(sender);
    });
    picture->Add("&Copy Picture", "Ctrl+C", [this](TObject* sender) {
        if (OnCopyPicture)
            OnCopyPicture(sender);
    });
}

void TDraw3D::SetImageSize(std::int32_t Width, std::int32_t Height)
{
    Panel->SetAlign(TAlign::alNone);
    Panel->SetWidth(Width);
    Panel->SetHeight(Height);
    Image->SetAlign(TAlign::alNone);
    Image->Bitmap().SetWidth(Width);
    Image->Bitmap().SetHeight(Height);
    Image->SetWidth(Width);
    Image->SetHeight(Height);
    Image->Show();
}

void TDraw3D::FollowClientSize()
{
    if (Image->Bitmap().Width() == 0)
        return;  // before SetImageSize: the panel's alignment still places them
    // Only the two controls are resized. The bitmap keeps its pixels, so a 500 by 500 picture in a
    // 600 by 400 client area remains 500 by 500.
    Panel->SetWidth(ClientWidth());
    Panel->SetHeight(ClientHeight());
    Image->SetWidth(ClientWidth());
    Image->SetHeight(ClientHeight());
}
