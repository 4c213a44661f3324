#pragma once
// The application object: the message loop and the main-window rule. The first
// form whose creation completes is the main window; closing it ends the program,
// closing any other form only hides it, and minimising it minimises every form.

#include "platform/form.h"

#include <memory>
#include <string>
#include <vector>

class QApplication;

// Who the program is, as the desktop shows it.
struct TProgramIdentity {
    std::string Name;   // the application's name: the executable's
    std::string Title;  // the application's title, as the message boxes show it
    std::string Organization;
    std::string Version;
    std::string DesktopFileName;         // the desktop entry's name, without ".desktop"
    std::vector<std::string> IconFiles;  // the window icon in its sizes (Qt resource paths)
};

class TApplication {
public:
    TApplication();
    ~TApplication();

    // Sets up the windowing system (once; tests may have done it already).
    void Initialize();
    // Tells the desktop who the program is; before or after Initialize.
    void SetIdentity(const TProgramIdentity& identity);
    // Creates a form into reference, runs its OnCreate inside the fault guard,
    // makes it the main window if it is the first one completed, and shows it if
    // it is designed visible. reference is set before OnCreate runs.
    template <class F>
    void CreateForm(F*& reference)
    {
        reference = nullptr;
        auto form = std::make_unique<F>();
        reference = form.get();
        FinishCreation(std::move(form));
    }
    // Runs the message loop until Terminate or the main window closes.
    void Run();
    // Ends the message loop and stops every handler (StopHandlers): no further
    // event is handled.
    void Terminate();
    // Destroys every form, then the windowing system if Initialize made it; the
    // message loop's end does this for the program.
    void Shutdown();

    TForm* MainForm() const { return mainForm_; }
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms_; }

private:
    // Destroys every form (they are Qt widgets and must go before the windowing
    // system does).
    void DestroyForms();
    void FinishCreation(std::unique_ptr<TForm> form);
    // The main window's minimising: every other visible form follows it down, and
    // those come back with it.
    void MinimizeOthers(bool minimized);

    void ApplyIdentity();

    std::unique_ptr<QApplication> qtApp_;
    std::unique_ptr<TProgramIdentity> identity_;
    std::vector<std::unique_ptr<TForm>> forms_;
    std::vector<TForm*> minimizedWithMain_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
