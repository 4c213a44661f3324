#include "platform/application.h"

#include "platform/application_title.h"
#include "platform/fault_report.h"

#include <QApplication>
#include <QIcon>
#include <QInputDevice>
#include <QPointingDevice>
#include <QWidget>

namespace {
TApplication theApplication;

// The program takes no command line: Qt sees only the program's name.
int qtArgc = 1;
char programName[] = "orvane";
char* qtArgv[] = {programName, nullptr};
}  // namespace

TApplication* Application = &theApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() { DestroyForms(); }

void TApplication::Initialize()
{
    if (!QApplication::instance()) {
        qtApp_ = std::make_unique<QApplication>(qtArgc, qtArgv);
        // The keyboard and the mouse leave Qt's list of devices as the windowing
        // system's end deletes them. Qt makes them, and that list, at the first key
        // or click; a list made then goes at exit before an exit handler registered
        // earlier (one that deletes the forms) ends the windowing system. Made with
        // it, the list outlives every exit handler registered after Initialize.
        QInputDevice::primaryKeyboard();
        QPointingDevice::primaryPointingDevice();
    }
    // Closing the panel must not end the program; only the main window does.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyIdentity();
}

void TApplication::SetIdentity(const TProgramIdentity& identity)
{
    identity_ = std::make_unique<TProgramIdentity>(identity);
    ApplyIdentity();
}

void TApplication::ApplyIdentity()
{
    if (!identity_)
        return;
    QCoreApplication::setApplicationName(QString::fromStdString(identity_->Name));
    SetApplicationTitle(identity_->Title);
    QCoreApplication::setOrganizationName(QString::fromStdString(identity_->Organization));
    QCoreApplication::setApplicationVersion(QString::fromStdString(identity_->Version));
    // No display name: Qt would append it to every window's caption.
    QGuiApplication::setDesktopFileName(QString::fromStdString(identity_->DesktopFileName));
    if (!QApplication::instance())
        return;  // the icon waits for the windowing system
    QIcon icon;
    for (const std::string& file : identity_->IconFiles)
        icon.addFile(QString::fromStdString(file));
    QApplication::setWindowIcon(icon);
}

void TApplication::FinishCreation(std::unique_ptr<TForm> form)
{
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    InvokeHandler(created->OnCreate, created);
    if (!mainForm_) {
        mainForm_ = created;
        created->SetMainWindowRule([this] { Terminate(); }, [this](bool minimized) { MinimizeOthers(minimized); });
    }
    if (created->DesignVisible)
        created->Show();
}

void TApplication::Run()
{
    if (mainForm_) {
        // The last form shown is the active one when the loop starts.
        for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
            if ((*it)->Visible()) {
                (*it)->Handle()->activateWindow();
                break;
            }
        }
    }
    QApplication::exec();
    Shutdown();
}

void TApplication::Shutdown()
{
    DestroyForms();
    // The windowing system ends here, while Qt's own globals still exist.
    qtApp_.reset();
}

void TApplication::DestroyForms()
{
    // Destroying a focused edit moves the focus: no OnExit may run on half-gone forms.
    StopHandlers();
    mainForm_ = nullptr;
    minimizedWithMain_.clear();
    while (!forms_.empty())
        forms_.pop_back();  // the newest first, as they were made
}

void TApplication::Terminate()
{
    StopHandlers();
    QCoreApplication::exit(0);
}

void TApplication::MinimizeOthers(bool minimized)
{
    if (minimized) {
        minimizedWithMain_.clear();
        for (const auto& form : forms_) {
            if (form.get() != mainForm_ && form->Visible() && !form->Handle()->isMinimized()) {
                minimizedWithMain_.push_back(form.get());
                form->Handle()->showMinimized();
            }
        }
        return;
    }
    for (TForm* form : minimizedWithMain_)
        form->Handle()->showNormal();
    minimizedWithMain_.clear();
}
