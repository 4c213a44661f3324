#include "platform/dialogs.h"

#include "numbers/float_fault.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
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

namespace {
std::function<std::string(const std::string&)>& OpenAsker()
{
    static std::function<std::string(const std::string&)> asker;
    return asker;
}
}  // namespace

std::string AskOpenFileName(const std::string& title, const std::vector<std::string>& filters)
{
    if (OpenAsker())
        return OpenAsker()(title);
    QStringList filterList;
    for (const std::string& filter : filters)
        filterList << QString::fromStdString(filter);
    FaultFlagsKeeper keeper;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title), QString(),
                                        filterList.join(";;"))
        .toStdString();
}

void SetOpenFileNameAsker(std::function<std::string(const std::string& title)> asker)
{
    OpenAsker() = std::move(asker);
}

bool SaveTextFile(const std::string& path, const std::string& text, std::string& error)
{
    QSaveFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(text.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size || !file.commit()) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

std::string ExecutablePath() { return QCoreApplication::applicationFilePath().toStdString(); }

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
