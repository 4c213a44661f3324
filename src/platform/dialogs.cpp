/*
 * Puts up the modal questions and warnings, and the document windows and About box that do not
 * block. Each modal function tries its installed seam first and reaches Qt, under a
 * FaultFlagsKeeper, only without one. Both file dialogs share one remembered folder, which is read
 * for the start of a Qt dialog and updated from the answer. The other windows are held in static
 * QPointers, so a later call finds the open one or, once it was closed and deleted, builds
 * another.
 */
#include "platform/dialogs.h"

#include "numbers/float_fault.h"
#include "files/dialog_folder.h"
#include "placement/window_beside.h"
#include "platform/application_title.h"
#include "platform/seams.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <map>

namespace {

constexpr QSize kDocumentWindowSize{560, 600};

// The file dialog's filter lines as Qt takes them: one string, ";;" between lines.
QString FilterText(const std::vector<std::string>& filters)
{
    // Filters "PNG picture (*.png)" and "All files (*)" become "PNG picture (*.png);;All files
    // (*)"; no filters give an empty string.
    QStringList lines;
    for (const std::string& filter : filters)
        lines << QString::fromStdString(filter);
    return lines.join(";;");
}

// Where the file dialogs of this run open.
TDialogFolder& LastFolder()
{
    static TDialogFolder folder;
    return folder;
}

// The dialog's answer, whose folder the next dialog opens in.
std::string Remembered(const std::string& path)
{
    // Every answer goes through here, from a seam or from Qt, the "" of a cancelled dialog
    // included.
    LastFolder().Chosen(path);
    return path;
}

}  // namespace

std::string FileDialogFolder() { return LastFolder().Folder(); }

std::string AskSaveFileName(const std::string& title, const std::string& suggestedPath,
                            const std::vector<std::string>& filters)
{
    const std::string startPath = LastFolder().StartPath(suggestedPath);
    // The seam gets the same start path as Qt's dialog, so a test sees where the dialog would have
    // opened.
    if (const auto& seam = InstalledSeams().AskSaveFileName)
        return Remembered(seam(title, startPath, filters));
    FaultFlagsKeeper keeper;  // the dialog's own arithmetic is none of the handler's faults
    return Remembered(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                                   QString::fromStdString(startPath), FilterText(filters))
                          .toStdString());
}

std::string AskOpenFileName(const std::string& title, const std::vector<std::string>& filters)
{
    // Unlike the saving seam, this one is not told the folder, but its answer still sets it.
    if (const auto& seam = InstalledSeams().AskOpenFileName)
        return Remembered(seam(title, filters));
    FaultFlagsKeeper keeper;
    return Remembered(QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                                   QString::fromStdString(FileDialogFolder()), FilterText(filters))
                          .toStdString());
}

std::optional<std::string> AskText(const std::string& title, const std::string& label)
{
    if (const auto& seam = InstalledSeams().AskText)
        return seam(title, label);
    FaultFlagsKeeper keeper;
    bool accepted = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                                               QString::fromStdString(label), QLineEdit::Normal, QString(), &accepted);
    // Qt returns an empty string both for a cancelled box and for OK on an empty edit; only the
    // flag tells them apart.
    if (!accepted)
        return std::nullopt;
    return text.toStdString();
}

void ShowWarning(const std::string& text)
{
    if (const auto& seam = InstalledSeams().ShowWarning) {
        seam(text);
        return;
    }
    FaultFlagsKeeper keeper;
    QMessageBox::warning(QApplication::activeWindow(), QString::fromStdString(ApplicationTitle()),
                         QString::fromStdString(text));
}

namespace {

TScreenRect ScreenRectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// Moves window (about to be shown) beside next's frame, on next's screen, and clear
// of other's frame (a visible window) where there is room.
void PlaceBesideOf(QWidget* window, const QWidget* next, const QWidget* other)
{
    const TScreenRect frame = ScreenRectOf(next->frameGeometry());
    const TScreenRect screen = ScreenRectOf(next->screen()->availableGeometry());
    const TScreenRect placed =
        other && other->isVisible()
            ? PlaceBesideBoth(frame, ScreenRectOf(other->frameGeometry()), window->width(), window->height(), screen)
            : PlaceBeside(frame, window->width(), window->height(), screen);
    // The placement functions return a size as well as a corner, so both are applied. For a
    // top-level window, move() sets the corner of the frame, not of the client area.
    window->resize(placed.Width, placed.Height);
    window->move(placed.Left, placed.Top);
}

}  // namespace

void ShowDocumentWindow(const std::string& title, const std::string& html, const TControl* next,
                        const TControl* alsoClear)
{
    // One entry for each title. An entry outlives its window, but its QPointer turns null when the
    // dialog is deleted, by closing or with its parent.
    static std::map<std::string, QPointer<QDialog>> windows;
    QPointer<QDialog>& window = windows[title];
    if (!window) {
        window = new QDialog(QApplication::activeWindow());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QString::fromStdString(title));
        auto* browser = new QTextBrowser(window);
        browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(browser);
        window->resize(kDocumentWindowSize);
        // Placed only when created: a window still open stays where the user moved it. Without
        // next, alsoClear has no effect.
        if (next)
            PlaceBesideOf(window, next->Handle()->window(), alsoClear ? alsoClear->Handle()->window() : nullptr);
    }
    // The browser is looked up by type, for a new window as for an old one, so the dialog must
    // hold no second QTextBrowser before it.
    window->findChild<QTextBrowser*>()->setHtml(QString::fromStdString(html));
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowAboutBox(const std::string& title, const std::string& html)
{
    // One box serves every title: while it is open, another call changes its text but keeps the
    // title it was created with.
    static QPointer<QMessageBox> box;
    if (!box) {
        box = new QMessageBox(QApplication::activeWindow());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->setWindowTitle(QString::fromStdString(title));
        box->setTextFormat(Qt::RichText);
        box->setStandardButtons(QMessageBox::Ok);
        const QIcon icon = QApplication::windowIcon();
        if (!icon.isNull())
            box->setIconPixmap(icon.pixmap(64, 64));
    }
    box->setText(QString::fromStdString(html));
    box->show();
    box->raise();
    box->activateWindow();
}
