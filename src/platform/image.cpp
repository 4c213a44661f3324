#include "platform/image.h"

#include "numbers/float_fault.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstddef>
#include <cstring>
#include <optional>

namespace {

// The widget behind TImage: it paints the bitmap as it stands.
class ImageView : public QWidget {
public:
    ImageView(TBitmap* bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {}
    // Paints a copy of the bitmap as it stands now (hold), or the bitmap itself.
    void Hold(bool hold);
    // Writes the held copy back into the bitmap.
    void PutBack();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The bitmap's rows as Qt reads them, in place.
    QImage InPlace() const;

    TBitmap* bitmap_;
    std::optional<QImage> held_;
};

QImage ImageView::InPlace() const
{
    // The bitmap's rows are B, G, R bytes on 4-byte boundaries: Qt shows them in place.
    return QImage(bitmap_->Bits(), bitmap_->Width(), bitmap_->Height(),
                  static_cast<qsizetype>(bitmap_->BytesPerLine()), QImage::Format_BGR888);
}

void ImageView::Hold(bool hold)
{
    held_.reset();
    if (hold && bitmap_->Width() > 0 && bitmap_->Height() > 0)
        held_ = InPlace().copy();
}

void ImageView::PutBack()
{
    if (!held_)
        return;
    const auto rowBytes = static_cast<std::size_t>(3 * bitmap_->Width());
    for (int y = 0; y < bitmap_->Height(); ++y)
        std::memcpy(bitmap_->ScanLine(y), held_->constScanLine(y), rowBytes);
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (bitmap_->Width() <= 0 || bitmap_->Height() <= 0)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, held_ ? *held_ : InPlace());
}

}  // namespace

TImage::TImage(TWinControl* parent) : TImage(parent, std::make_unique<TBitmap>()) {}

TImage::TImage(TWinControl* parent, std::unique_ptr<TBitmap> bitmap)
    : TControl(new ImageView(bitmap.get(), parent->ClientHandle()), parent), bitmap_(std::move(bitmap))
{
}

TImage::~TImage() = default;

void TImage::HoldShownPicture(bool hold)
{
    FaultFlagsKeeper keeper;
    held_ = hold;
    static_cast<ImageView*>(Handle())->Hold(hold);
}

void TImage::PutShownPictureBack()
{
    if (held_)
        static_cast<ImageView*>(Handle())->PutBack();
}

void TImage::Repaint()
{
    {
        // Qt's painting must not leave flags that the render's next check would
        // take for a fault of its own.
        FaultFlagsKeeper keeper;
        auto* view = static_cast<ImageView*>(Handle());
        if (held_)
            view->Hold(true);
        view->repaint();
    }
    if (OnRepainted)
        OnRepainted();
}
