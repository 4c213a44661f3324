/*
 * Presents a FormWindow as a top-level control. Requests for size and position go to the window,
 * which keeps them and applies them again as its frame changes. Its resize and framing callbacks,
 * set in the constructor, run the form's handlers through InvokeHandler. Menus are Qt objects
 * parented to the window, while the form owns their TMenu wrappers.
 */
#include "platform/form.h"

#include "platform/fault_report.h"
#include "platform/form_window.h"

#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <utility>

TForm::TForm() : TWinControl(new FormWindow(), nullptr)
{
    // Closing must only hide the window: the form goes on using Handle() afterwards.
    Handle()->setAttribute(Qt::WA_DeleteOnClose, false);
    SetClientHandle(Window()->Client());
    // The handler is looked up at each event, so one assigned after construction still runs.
    Window()->OnClientResized = [this] { InvokeHandler(OnResize, this); };
    Window()->OnFramed = [this] { InvokeHandler(OnFramed, this); };
}

TForm::~TForm() = default;

// The cast holds because the constructor passes a FormWindow as the handle.
FormWindow* TForm::Window() const { return static_cast<FormWindow*>(Handle()); }

std::string TForm::Caption() const { return Handle()->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& caption) { Handle()->setWindowTitle(QString::fromStdString(caption)); }
int TForm::ClientWidth() const { return ClientHandle()->width(); }
int TForm::ClientHeight() const { return ClientHandle()->height(); }
void TForm::SetClientWidth(int width) { Window()->SetClientWidth(width); }
void TForm::SetClientHeight(int height) { Window()->SetClientHeight(height); }

void TForm::SetColorWhite()
{
    QPalette palette = Handle()->palette();
    // Child widgets without a colour of their own inherit this one, so the client area turns white
    // too.
    palette.setColor(QPalette::Window, Qt::white);
    Handle()->setPalette(palette);
    Handle()->setAutoFillBackground(true);
}

void TForm::Close() { Handle()->close(); }

// A window's bounds are its frame's, which the window itself keeps.
void TForm::SetLeft(int left) { Window()->SetFrameLeft(left); }
void TForm::SetTop(int top) { Window()->SetFrameTop(top); }
void TForm::SetWidth(int width) { Window()->SetOuterWidth(width); }
void TForm::SetHeight(int height) { Window()->SetOuterHeight(height); }

namespace {
TScreenRect BoxOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }
}  // namespace

TScreenRect TForm::FrameBox() const { return BoxOf(Handle()->frameGeometry()); }

TFrameSides TForm::FrameSides() const
{
    const QMargins margins = Window()->FrameMargins();
    return {margins.left(), margins.right(), margins.top(), margins.bottom()};
}

TScreenRect TForm::WorkArea() const { return BoxOf(Window()->WorkArea()); }

void TForm::SetMainWindowRule(std::function<void()> onClose, std::function<void(bool minimized)> onMinimize)
{
    Window()->OnClose = std::move(onClose);
    Window()->OnMinimizedChange = std::move(onMinimize);
}

TMenu* TForm::AddMenu(const std::string& caption)
{
    QMenuBar* bar = Window()->MenuBar();
    const bool first = !bar;
    if (first)
        bar = new QMenuBar(Handle());
    QMenu* menu = bar->addMenu(QString::fromStdString(caption));
    if (first)
        Window()->SetMenuBar(bar);  // its height is known once it holds a menu
    // The vector may move its pointers as it grows, but not the menus: a TMenu* returned earlier
    // stays valid as long as the form.
    menus_.push_back(std::make_unique<TMenu>(menu, Handle()));
    return menus_.back().get();
}

TMenu* TForm::ContextMenu()
{
    // Created on the first call; later calls return the same menu, so callers can add to it in
    // turn.
    if (contextMenu_)
        return contextMenu_;
    auto* menu = new QMenu(Handle());
    // With this policy Qt emits customContextMenuRequested, which the connection below answers.
    Handle()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Opened without a nested event loop: the click handlers run as from any menu.
    QObject::connect(Handle(), &QWidget::customContextMenuRequested,
                     [this, menu](const QPoint& position) { menu->popup(Handle()->mapToGlobal(position)); });
    menus_.push_back(std::make_unique<TMenu>(menu, Handle()));
    contextMenu_ = menus_.back().get();
    return contextMenu_;
}
