#include "platform/image.h"

#include "numbers/float_fault.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// The widget behind TImage: it paints the bitmap as it stands.
class ImageView : public QWidget {
public:
    ImageView(TBitmap* bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitmap* bitmap_;
};

void ImageView::paintEvent(QPaintEvent*)
{
    if (bitmap_->Width() <= 0 || bitmap_->Height() <= 0)
        return;
    // The bitmap's rows are B, G, R bytes on 4-byte boundaries: Qt shows them in place.
    const QImage picture(bitmap_->Bits(), bitmap_->Width(), bitmap_->Height(),
                         static_cast<qsizetype>(bitmap_->BytesPerLine()), QImage::Format_BGR888);
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

}  // namespace

TImage::TImage(TWinControl* parent) : TImage(parent, std::make_unique<TBitmap>()) {}

TImage::TImage(TWinControl* parent, std::unique_ptr<TBitmap> bitmap)
    : TControl(new ImageView(bitmap.get(), parent->ClientHandle()), parent), bitmap_(std::move(bitmap))
{
}

TImage::~TImage() = default;

void TImage::Repaint()
{
    {
        // Qt's painting must not leave flags that the render's next check would
        // take for a fault of its own.
        FaultFlagsKeeper keeper;
        Handle()->repaint();
    }
    if (OnRepainted)
        OnRepainted();
}
