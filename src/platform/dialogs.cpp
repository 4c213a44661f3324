#include "platform/dialogs.h"

#include "numbers/float_fault.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <map>
#include <utility>

namespace {

TSaveFileNameAsker& Asker()
{
    static TSaveFileNameAsker asker;
    return asker;
}

std::function<void(const std::string&)>& WarningReporter()
{
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

constexpr QSize kDocumentWindowSize{560, 600};

}  // namespace

std::string AskSaveFileName(const std::string& title, const std::string& suggestedPath,
                            const std::vector<std::string>& filters)
{
    if (Asker())
        return Asker()(title, suggestedPath, filters);
    QStringList filterList;
    for (const std::string& filter : filters)
        filterList << QString::fromStdString(filter);
    FaultFlagsKeeper keeper;  // the dialog's own arithmetic is none of the handler's faults
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                        QString::fromStdString(suggestedPath), filterList.join(";;"))
        .toStdString();
}

void SetSaveFileNameAsker(TSaveFileNameAsker asker) { Asker() = std::move(asker); }

void ShowWarning(const std::string& text)
{
    if (WarningReporter()) {
        WarningReporter()(text);
        return;
    }
    FaultFlagsKeeper keeper;
    QMessageBox::warning(QApplication::activeWindow(), QCoreApplication::applicationName(),
                         QString::fromStdString(text));
}

void SetWarningReporter(std::function<void(const std::string& text)> reporter)
{
    WarningReporter() = std::move(reporter);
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
