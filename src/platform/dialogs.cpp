#include "platform/dialogs.h"

#include "numbers/float_fault.h"
#include "platform/seams.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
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
    QStringList lines;
    for (const std::string& filter : filters)
        lines << QString::fromStdString(filter);
    return lines.join(";;");
}

}  // namespace

std::string AskSaveFileName(const std::string& title, const std::string& suggestedPath,
                            const std::vector<std::string>& filters)
{
    if (const auto& seam = InstalledSeams().AskSaveFileName)
        return seam(title, suggestedPath, filters);
    FaultFlagsKeeper keeper;  // the dialog's own arithmetic is none of the handler's faults
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                        QString::fromStdString(suggestedPath), FilterText(filters))
        .toStdString();
}

std::string AskOpenFileName(const std::string& title, const std::vector<std::string>& filters)
{
    if (const auto& seam = InstalledSeams().AskOpenFileName)
        return seam(title, filters);
    FaultFlagsKeeper keeper;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title), QString(),
                                        FilterText(filters))
        .toStdString();
}

std::optional<std::string> AskText(const std::string& title, const std::string& label)
{
    if (const auto& seam = InstalledSeams().AskText)
        return seam(title, label);
    FaultFlagsKeeper keeper;
    bool accepted = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                                               QString::fromStdString(label), QLineEdit::Normal, QString(), &accepted);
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
    QMessageBox::warning(QApplication::activeWindow(), QCoreApplication::applicationName(),
                         QString::fromStdString(text));
}

void ShowDocumentWindow(const std::string& title, const std::string& html)
{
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
    }
    window->findChild<QTextBrowser*>()->setHtml(QString::fromStdString(html));
    window->show();
    window->raise();
    window->activateWindow();
}
