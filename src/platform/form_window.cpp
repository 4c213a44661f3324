/*
 * Keeps the corner and sizes a form asks for and reconciles them with the frame. Outer sizes and
 * positions go through ApplyFrameRequests, which converts them to the client geometry Qt takes;
 * client sizes resize the window directly. For each axis, the latest kind of size request replaces
 * the other. Show, move and resize events, and a timer after showing, compare the margins with
 * those last applied and place the window again when they differ.
 */
#include "platform/form_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {
// How long a shown window looks for the frame the window manager gives it.
constexpr int kFrameWatchIntervalMs = 50;
// With 50 ms between ticks, the watch gives up after about 3 seconds.
constexpr int kFrameWatchTicks = 60;
}  // namespace

FormWindow::FormWindow() : client_(new QWidget(this))
{
    frameWatch_.setInterval(kFrameWatchIntervalMs);
    connect(&frameWatch_, &QTimer::timeout, this, [this] {
        FollowFrameMargins();
        if (++frameWatchTicks_ >= kFrameWatchTicks || !appliedMargins_.isNull())
            frameWatch_.stop();
    });
}

void FormWindow::SetMenuBar(QMenuBar* menuBar)
{
    // A form with an outer size keeps it and the client area gives the menu bar its
    // height; otherwise the client area keeps its size and the window grows.
    const int clientHeight = client_->height();
    menuBar_ = menuBar;
    menuBar_->show();
    if (outerHeight_) {
        ApplyFrameRequests();
        return;
    }
    if (clientHeight_)
        clientHeight_ = clientHeight;
    // A client area 400 high with a menu bar of 22 makes the window 422 high.
    resize(width(), clientHeight + MenuHeight());
    // Called directly because resize() sends no event for an unchanged size and delays it for a
    // hidden window; the layout must be right at once.
    resizeEvent(nullptr);
}

int FormWindow::MenuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormWindow::resizeEvent(QResizeEvent*)
{
    const int menuHeight = MenuHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    // Comparing sizes keeps a repeated layout, direct or from Qt, from reporting the same size
    // twice.
    const QSize before = client_->size();
    client_->setGeometry(0, menuHeight, width(), std::max(height() - menuHeight, 0));
    if (client_->size() != before && OnClientResized)
        OnClientResized();
}

QMargins FormWindow::FrameMargins() const
{
    const QWindow* window = windowHandle();
    return window && isVisible() ? window->frameMargins() : QMargins();
}

QRect FormWindow::WorkArea() const
{
    const QScreen* on = screen();
    return on ? on->availableGeometry() : QRect();
}

void FormWindow::SetFrameLeft(int left)
{
    // The coordinate not being set comes from the earlier request or, without one, from the
    // current frame.
    framePosition_ = QPoint(left, framePosition_ ? framePosition_->y() : frameGeometry().y());
    ApplyFrameRequests();
}

void FormWindow::SetFrameTop(int top)
{
    framePosition_ = QPoint(framePosition_ ? framePosition_->x() : frameGeometry().x(), top);
    ApplyFrameRequests();
}

void FormWindow::SetOuterWidth(int width)
{
    clientWidth_.reset();
    outerWidth_ = width;
    ApplyFrameRequests();
}

void FormWindow::SetOuterHeight(int height)
{
    clientHeight_.reset();
    outerHeight_ = height;
    ApplyFrameRequests();
}

void FormWindow::SetClientWidth(int width)
{
    outerWidth_.reset();
    clientWidth_ = std::max(width, 0);
    resize(*clientWidth_, height());
    resizeEvent(nullptr);
}

void FormWindow::SetClientHeight(int height)
{
    outerHeight_.reset();
    clientHeight_ = std::max(height, 0);
    resize(width(), *clientHeight_ + MenuHeight());
    resizeEvent(nullptr);
}

void FormWindow::ApplyFrameRequests()
{
    const QMargins margins = FrameMargins();
    // Recorded before setGeometry, whose move and resize events call FollowFrameMargins: finding
    // the margins equal, it returns instead of coming back here.
    appliedMargins_ = margins;
    // The window's own geometry is its client rectangle on the screen.
    QRect client = geometry();
    // A size asked for while the window manager was framing the window may have
    // been lost: both kinds of request are applied again.
    if (outerWidth_)
        client.setWidth(std::max(*outerWidth_ - margins.left() - margins.right(), 0));
    else if (clientWidth_)
        client.setWidth(*clientWidth_);
    // An outer height of 500 with margins of 30 above and 8 below leaves 462, menu bar included.
    if (outerHeight_)
        client.setHeight(std::max(*outerHeight_ - margins.top() - margins.bottom(), 0));
    else if (clientHeight_)
        client.setHeight(*clientHeight_ + MenuHeight());
    // A frame asked for at (100, 50) with margins of 4 left and 30 above puts the client rectangle
    // at (104, 80).
    if (framePosition_)
        client.moveTopLeft(*framePosition_ + QPoint(margins.left(), margins.top()));
    setGeometry(client);
    resizeEvent(nullptr);
}

void FormWindow::FollowFrameMargins()
{
    if (FrameMargins() == appliedMargins_)
        return;
    ApplyFrameRequests();
    if (!appliedMargins_.isNull() && OnFramed)
        OnFramed();
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
        // Each showing gets the full watch time again.
        frameWatchTicks_ = 0;
        frameWatch_.start();
        FollowFrameMargins();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        FollowFrameMargins();
        break;
    default:
        break;
    }
    return handled;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();  // every window hides
    if (OnClose)
        OnClose();
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !OnMinimizedChange)
        return;
    // Maximising also changes the state; only a change of the minimised bit is passed on.
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    const bool minimized = windowState() & Qt::WindowMinimized;
    if (minimized != wasMinimized)
        OnMinimizedChange(minimized);
}
