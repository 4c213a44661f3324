#pragma once
// The Qt window behind a form; only the form includes this.

#include <QMargins>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QMenuBar;

// A form's window. Its left, top, width and height are the frame's; the frame's
// margins are known only once the window manager has framed the window, so the
// window keeps what the form asked for and places itself again when they appear.
// Under it, an optional menu bar; below that, the client area holding the controls.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow();

    // What the frame's close command and minimising do beyond hiding and
    // minimising this window: nothing until someone sets them.
    std::function<void()> OnClose;
    std::function<void(bool minimized)> OnMinimizedChange;
    // After the client area's size changed.
    std::function<void()> OnClientResized;
    // After the window manager framed the window (or changed its frame's margins)
    // and the window placed itself again with the new margins.
    std::function<void()> OnFramed;

    QWidget* Client() const { return client_; }
    void SetMenuBar(QMenuBar* menuBar);
    QMenuBar* MenuBar() const { return menuBar_; }

    // The frame's top-left corner and outer size as the form asks for them.
    void SetFrameLeft(int left);
    void SetFrameTop(int top);
    void SetOuterWidth(int width);
    void SetOuterHeight(int height);
    // The client area's size; it replaces an outer size asked for before.
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    // The frame's margins as the window manager draws them (none without one).
    QMargins FrameMargins() const;
    // The part of the window's screen that windows may use (the desktop less its
    // task bars); empty without a screen.
    QRect WorkArea() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int MenuHeight() const;
    // Puts the frame where the form asked, with the margins known now.
    void ApplyFrameRequests();
    // Places the window again if the frame's margins changed since it last did.
    void FollowFrameMargins();

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::optional<QPoint> framePosition_;
    std::optional<int> outerWidth_;
    std::optional<int> outerHeight_;
    std::optional<int> clientWidth_;
    std::optional<int> clientHeight_;
    QMargins appliedMargins_;
    // The window manager frames a window a little after it is shown, and Qt sends
    // no event when only the frame appears: the window looks for it a while.
    QTimer frameWatch_;
    int frameWatchTicks_ = 0;
};
