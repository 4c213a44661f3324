#include "platform/form.h"

#include "platform/application.h"
#include "platform/qt_widgets.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindowStateChangeEvent>

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();  // every window hides; the main window also ends the program
    if (Application && Application->MainForm() == form_)
        Application->Terminate();
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !Application || Application->MainForm() != form_)
        return;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    const bool minimized = windowState() & Qt::WindowMinimized;
    if (minimized != wasMinimized)
        Application->MinimizeOthers(minimized);
}

TForm::TForm() : TWinControl(new FormWindow(this), nullptr)
{
    Handle()->setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm() = default;

std::string TForm::Caption() const { return Handle()->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& caption) { Handle()->setWindowTitle(QString::fromStdString(caption)); }
int TForm::ClientWidth() const { return Handle()->width(); }
int TForm::ClientHeight() const { return Handle()->height(); }
void TForm::SetClientWidth(int width) { Handle()->resize(width, Handle()->height()); }
void TForm::SetClientHeight(int height) { Handle()->resize(Handle()->width(), height); }

void TForm::SetColorWhite()
{
    QPalette palette = Handle()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Handle()->setPalette(palette);
    Handle()->setAutoFillBackground(true);
}

void TForm::Close() { Handle()->close(); }
