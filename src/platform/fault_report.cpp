/*
 * Runs event handlers in a guard that turns a fault into a message, then shows the message in a
 * box or hands it to the seam. One flag for the whole process, only ever set, makes InvokeHandler
 * skip them.
 */
#include "platform/fault_report.h"

#include "numbers/float_fault.h"
#include "panel/fault_guard.h"
#include "platform/application_title.h"
#include "platform/seams.h"

#include <QApplication>
#include <QMessageBox>

namespace {
bool& HandlersStopped()
{
    static bool stopped = false;
    return stopped;
}
}  // namespace

void ShowFaultMessage(const std::string& text)
{
    const std::string shown = WithFullStop(text);
    if (const auto& seam = InstalledSeams().ShowFault) {
        seam(ApplicationTitle(), shown);
        return;
    }
    FaultFlagsKeeper keeper;
    QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(ApplicationTitle()),
                          QString::fromStdString(shown));
}

void InvokeHandler(const TNotifyEvent& handler, TObject* sender)
{
    if (!handler || HandlersStopped())
        return;
    // An empty message means the handler ended normally.
    const std::string message = RunInFaultGuard([&] { handler(sender); });
    if (!message.empty())
        ShowFaultMessage(message);
}

void StopHandlers() { HandlersStopped() = true; }
