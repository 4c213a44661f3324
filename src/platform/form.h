#pragma once
// A top-level window of the program. Position and size are the outer ones, frame
// included; the client size is the area inside the frame.

#include "platform/control.h"

#include <string>

class FormWindow;

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetColorWhite();
    // Asks the window to close, as its frame's close command does: the main
    // window ends the program, any other window is only hidden.
    void Close();

    // Runs at the end of the form's creation, after its controls exist.
    TNotifyEvent OnCreate;
    // Whether the form shows itself when its creation completes.
    bool DesignVisible = true;

protected:
    FormWindow* Window() const;
};
