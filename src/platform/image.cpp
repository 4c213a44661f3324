#include "platform/image.h"

#include "numbers/float_fault.h"
#include "panel/picture_fit.h"
#include "platform/fault_report.h"
#include "platform/shown_picture.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>
#include <optional>

namespace {

// The keys the picture answers while its window is active and no edit has the focus.
std::optional<TViewKey> ViewKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return TViewKey::TurnLeft;
    case Qt::Key_Right:
        return TViewKey::TurnRight;
    case Qt::Key_Up:
        return TViewKey::TurnUp;
    case Qt::Key_Down:
        return TViewKey::TurnDown;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return TViewKey::ZoomIn;
    case Qt::Key_Minus:
        return TViewKey::ZoomOut;
    case Qt::Key_0:
    case Qt::Key_Home:
        return TViewKey::OwnView;
    case Qt::Key_Space:
        return TViewKey::PlayPause;
    case Qt::Key_Escape:
        return TViewKey::StopPlay;
    default:
        return std::nullopt;
    }
}

std::optional<TPointerButton> ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TPointerButton::Left;
    case Qt::MiddleButton:
        return TPointerButton::Middle;
    default:
        return std::nullopt;
    }
}

// The widget behind TImage: it paints the bitmap as it stands, scaled to fit,
// and hands on the mouse and the keys.
class ImageView : public QWidget {
public:
    ImageView(TImage* image, TBitmap* bitmap, QWidget* parent) : QWidget(parent), image_(image), bitmap_(bitmap)
    {
        // Focus by a click only: the view window takes none from the panel when shown.
        setFocusPolicy(Qt::ClickFocus);
        setCursor(Qt::OpenHandCursor);
        // The view paints every pixel it covers: Qt need not fill its background
        // first, a whole extra pass over the picture at every repaint of a drag.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The keys also work while the focus is elsewhere in the picture's window, or
        // nowhere: they reach the window itself, where this looks at them.
        window()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    void EndDrag()
    {
        held_.reset();
        pending_.reset();
        setCursor(Qt::OpenHandCursor);
    }
    bool Dragging() const { return held_.has_value(); }
    bool HasPicture() const { return bitmap_->Width() > 0 && bitmap_->Height() > 0; }
    // Paints the picture as the bitmap stands now from here on, not the bitmap itself.
    void Hold();
    // Paints the bitmap again; endedShown: it holds what the last Repaint drew.
    void Release(bool endedShown);
    // Takes the bitmap as it stands now for the picture to paint.
    void TakeFromBitmap();
    // Repaints now where the screen may still show less than the picture taken.
    void RepaintTaken();
    // Writes the held picture back into the bitmap.
    void PutBack();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Hands a view key on to OnViewKey; false for any other key (or during a drag).
    bool TakeViewKey(QKeyEvent* event);
    TPicturePoint PictureAt(QPointF position) const;
    TPictureMouse MouseOf(const QSinglePointEvent* event, TPointerButton button) const;
    // Hands a pending move over, if there is one.
    void HandOverPending();
    template <class Handler, class... Arguments>
    void Deliver(const Handler& handler, const Arguments&... arguments)
    {
        if (handler)
            InvokeHandler([&](TObject*) { handler(arguments...); }, image_);
    }

    // The bitmap's rows as Qt reads them, in place.
    QImage InPlace() const;
    // The window's rectangle that shows the picture's pixels within: at a scale
    // other than 1, the whole picture's, as pixels blend with their neighbours.
    QRect OnScreen(QRect within) const;

    TImage* image_;
    TBitmap* bitmap_;
    std::optional<TPointerButton> held_;    // the button of the drag under way
    std::optional<TPictureMouse> pending_;  // the latest move not yet handed over
    bool handOverPosted_ = false;
    // What the window shows, in the form it paints fastest. While held it is painted
    // as it stands, since another thread may be writing the bitmap; otherwise each
    // repaint takes it from the bitmap.
    QImage shown_;
    bool holding_ = false;
    bool shownIsBitmap_ = false;  // shown_ holds the bitmap's pixels, as far as this view knows
    // shown_'s figure when it was last taken (none known before), so that the next
    // take copies only where the two pictures' figures stand.
    std::optional<TPictureFigure> shownFigure_;
    // Where the screen may not yet show shown_ (in the picture's pixels): what was
    // taken since the last paint that covered it.
    QRect unpainted_;
};

QImage ImageView::InPlace() const
{
    // The bitmap's rows are B, G, R bytes on 4-byte boundaries: Qt shows them in place.
    return QImage(bitmap_->Bits(), bitmap_->Width(), bitmap_->Height(), static_cast<qsizetype>(bitmap_->BytesPerLine()),
                  QImage::Format_BGR888);
}

void ImageView::Hold()
{
    holding_ = HasPicture();
    if (holding_ && (!shownIsBitmap_ || shown_.size() != QSize(bitmap_->Width(), bitmap_->Height())))
        TakeFromBitmap();
}

void ImageView::Release(bool endedShown)
{
    holding_ = false;
    shownIsBitmap_ = endedShown;
}

void ImageView::TakeFromBitmap()
{
    const QImage picture = InPlace();
    const TPictureFigure figure = FigureOf(picture);
    QRect changed = picture.rect();
    if (shownFigure_ && shownFigure_->Ground == figure.Ground && shown_.size() == picture.size() &&
        shown_.format() == QImage::Format_RGB32)
        changed = shownFigure_->Bounds | figure.Bounds;
    // A drag's render redraws all of the frame buffer, but its figure covers a
    // part of it: the ground around both figures is the same in both pictures.
    if (changed == picture.rect())
        CopyAsShownPicture(picture, shown_);
    else
        CopyAsShownPicture(picture, shown_, changed);
    shownFigure_ = figure;
    unpainted_ |= changed;
    shownIsBitmap_ = true;
}

void ImageView::RepaintTaken()
{
    if (!unpainted_.isEmpty())
        repaint(OnScreen(unpainted_));
}

QRect ImageView::OnScreen(QRect within) const
{
    const TPictureFit fit = FitPicture(width(), height(), bitmap_->Width(), bitmap_->Height());
    if (fit.Scale != 1)
        return QRect(fit.Left, fit.Top, fit.Width, fit.Height) & rect();
    if (within.isEmpty())
        return QRect();
    // Under a fractional screen scale a device pixel may straddle two of the
    // picture's: one more pixel around covers it.
    if (devicePixelRatioF() != 1)
        within.adjust(-1, -1, 1, 1);
    return within.translated(fit.Left, fit.Top) & rect();
}

void ImageView::PutBack()
{
    if (!holding_ || shown_.width() != bitmap_->Width() || shown_.height() != bitmap_->Height())
        return;
    CopyShownPictureBack(shown_, bitmap_->ScanLine(0), static_cast<qsizetype>(bitmap_->BytesPerLine()));
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!HasPicture()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    if (!holding_)
        TakeFromBitmap();
    const TPictureFit fit = FitPicture(width(), height(), bitmap_->Width(), bitmap_->Height());
    // The room the picture leaves shows the window's own colour.
    for (const QRect& margin : QRegion(event->rect()).subtracted(QRect(fit.Left, fit.Top, fit.Width, fit.Height)))
        painter.fillRect(margin, palette().window());
    // Parts hidden now are painted when they show again.
    if (event->rect().contains(OnScreen(unpainted_) & visibleRegion().boundingRect()))
        unpainted_ = QRect();
    if (fit.Scale == 1) {
        painter.drawImage(fit.Left, fit.Top, shown_);
        return;
    }
    // Whole multiples repeat each pixel; other scales blend them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fit.Scale != std::floor(fit.Scale));
    painter.drawImage(QRect(fit.Left, fit.Top, fit.Width, fit.Height), shown_);
}

TPicturePoint ImageView::PictureAt(QPointF position) const
{
    const TPictureFit fit = FitPicture(width(), height(), bitmap_->Width(), bitmap_->Height());
    return ::PictureAt(fit, static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

TPictureMouse ImageView::MouseOf(const QSinglePointEvent* event, TPointerButton button) const
{
    TPictureMouse mouse;
    mouse.Button = button;
    mouse.Shift = event->modifiers().testFlag(Qt::ShiftModifier);
    mouse.Ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    mouse.At = PictureAt(event->position());
    return mouse;
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    const std::optional<TPointerButton> button = ButtonOf(event->button());
    if (!button || held_ || !HasPicture()) {
        QWidget::mousePressEvent(event);
        return;
    }
    held_ = button;
    setCursor(Qt::ClosedHandCursor);
    Deliver(image_->OnMouseDown, MouseOf(event, *button));
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!held_)
        return;
    pending_ = MouseOf(event, *held_);
    if (handOverPosted_)
        return;
    // After the events waiting now: a burst of moves ends in one handing over.
    handOverPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            handOverPosted_ = false;
            HandOverPending();
        },
        Qt::QueuedConnection);
}

void ImageView::HandOverPending()
{
    if (!pending_ || !held_)
        return;
    const TPictureMouse move = *pending_;
    pending_.reset();
    Deliver(image_->OnMouseMove, move);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<TPointerButton> button = ButtonOf(event->button());
    if (!held_ || button != held_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The final position is drawn before the drag ends.
    pending_ = MouseOf(event, *held_);
    HandOverPending();
    if (!held_)
        return;  // the move ended the drag
    EndDrag();
    Deliver(image_->OnMouseUp, MouseOf(event, *button));
}

void ImageView::wheelEvent(QWheelEvent* event)
{
    if (!HasPicture() || held_) {
        event->ignore();
        return;
    }
    const double notches = NotchesOf(event->angleDelta().y());
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    Deliver(image_->OnWheel, notches, ctrl, PictureAt(event->position()));
}

void ImageView::keyPressEvent(QKeyEvent* event)
{
    if (!TakeViewKey(event))
        QWidget::keyPressEvent(event);
}

bool ImageView::TakeViewKey(QKeyEvent* event)
{
    const std::optional<TViewKey> key = ViewKeyOf(event->key());
    const bool plain = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    if (!key || !plain || held_)
        return false;
    Deliver(image_->OnViewKey, *key);
    return true;
}

bool ImageView::eventFilter(QObject* watched, QEvent* event)
{
    // A key the window's focus widget left (or the window's own, with no focus
    // widget); an edit's keys stay its own, even those it leaves (Up in a line edit).
    if (watched == window() && event->type() == QEvent::KeyPress && isVisible()) {
        const QWidget* focused = QApplication::focusWidget();
        const bool inEdit = focused && focused->testAttribute(Qt::WA_InputMethodEnabled);
        if (focused != this && !inEdit && TakeViewKey(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace

TImage::TImage(TWinControl* parent) : TImage(parent, std::make_unique<TBitmap>()) {}

TImage::TImage(TWinControl* parent, std::unique_ptr<TBitmap> bitmap)
    : TControl(new ImageView(this, bitmap.get(), parent->ClientHandle()), parent), bitmap_(std::move(bitmap))
{
}

TImage::~TImage() = default;

void TImage::HoldShownPicture()
{
    FaultFlagsKeeper keeper;
    held_ = true;
    static_cast<ImageView*>(Handle())->Hold();
}

void TImage::ReleaseShownPicture(bool endedShown)
{
    held_ = false;
    static_cast<ImageView*>(Handle())->Release(endedShown);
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
        if (held_ && view->HasPicture()) {
            view->TakeFromBitmap();
            view->RepaintTaken();
        } else {
            view->repaint();
        }
    }
    if (OnRepainted)
        OnRepainted();
}

void TImage::EndDrag() { static_cast<ImageView*>(Handle())->EndDrag(); }

bool TImage::Dragging() const { return static_cast<const ImageView*>(Handle())->Dragging(); }
