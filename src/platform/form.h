#pragma once
// A top-level window of the program. Position and size are the outer ones, frame
// included; the client size is the area inside the frame.

#include "placement/window_place.h"
#include "platform/control.h"
#include "platform/menu.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FormWindow;

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetColorWhite();
    // Asks the window to close, as its frame's close command does: the window
    // hides, and the main window's rule runs if it has one.
    void Close();
    // The frame's left, top, outer width and outer height.
    void SetLeft(int left) override;
    void SetTop(int top) override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;

    // The frame as the screen shows it (as asked until the window manager framed it).
    TScreenRect FrameBox() const;
    // The frame's margins as the window manager draws them (none until it framed the window).
    TFrameSides FrameSides() const;
    // The part of the form's screen that windows may use (the desktop less its task
    // bars); empty without a screen.
    TScreenRect WorkArea() const;

    // Makes this the main window: onClose runs after its frame's close command hides
    // it, onMinimize(minimized) when it is minimised or restored.
    void SetMainWindowRule(std::function<void()> onClose, std::function<void(bool minimized)> onMinimize);

    // Adds a drop-down menu to the form's menu bar, which appears above the client
    // area with the first one; the client area keeps its size. Its items' shortcuts
    // work while the form is the active window.
    TMenu* AddMenu(const std::string& caption);
    // The menu that a right click in the form opens; its items' shortcuts work while
    // the form is the active window.
    TMenu* ContextMenu();

    // Runs at the end of the form's creation, after its controls exist.
    TNotifyEvent OnCreate;
    // Runs after the client area's size changed (the user resized the window).
    TNotifyEvent OnResize;
    // Runs after the window manager framed the window (or changed its frame's
    // margins) and the form placed itself again where it was asked to be.
    TNotifyEvent OnFramed;
    // Whether the form shows itself when its creation completes.
    bool DesignVisible = true;

protected:
    FormWindow* Window() const;

private:
    std::vector<std::unique_ptr<TMenu>> menus_;
    TMenu* contextMenu_ = nullptr;
};
