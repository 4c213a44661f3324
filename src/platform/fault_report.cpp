#include "platform/fault_report.h"

#include "numbers/float_fault.h"
#include "panel/fault_guard.h"
#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {
TFaultReporter& Reporter()
{
    static TFaultReporter reporter;
    return reporter;
}

// The application's title: the program sets none, so it is the executable's name.
std::string ApplicationTitle() { return QCoreApplication::applicationName().toStdString(); }
}  // namespace

void ShowFaultMessage(const std::string& text)
{
    const std::string shown = WithFullStop(text);
    if (Reporter()) {
        Reporter()(ApplicationTitle(), shown);
        return;
    }
    FaultFlagsKeeper keeper;
    QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(ApplicationTitle()),
                          QString::fromStdString(shown));
}

void SetFaultReporter(TFaultReporter reporter) { Reporter() = std::move(reporter); }

void InvokeHandler(const TNotifyEvent& handler, TObject* sender)
{
    if (!handler || (Application && Application->Terminated()))
        return;
    const std::string message = RunInFaultGuard([&] { handler(sender); });
    if (!message.empty())
        ShowFaultMessage(message);
}
