#pragma once
// The program's widget panel driven without a user, as the command-line renderer
// drives its panel without widgets: the texts set as typed, then the full render
// or the animation run through the handlers and the fault guard that the panel's
// events use, with the message box captured and the pause skipped. Tests and the
// fuzz target compare the two front ends with this.
//
// Precondition: the program's forms exist (TProgramForms).

#include "numbers/float_fault.h"
#include "panel/headless_panel.h"
#include "panel/panel_texts.h"
#include "platform/fault_report.h"
#include "platform/seams.h"
#include "program/ControlPanel.h"
#include "program/Graph3d.h"

#include <functional>
#include <string>
#include <utility>

// Keeps the text of the first fault the guard reports instead of showing the box,
// for as long as it lives; then the seams before it are back.
class FaultCapture {
public:
    FaultCapture()
        : scope_(TSeams{.ShowFault = [this](const std::string&, const std::string& text) {
              if (message_.empty())
                  message_ = text;
          }})
    {
    }
    FaultCapture(const FaultCapture&) = delete;
    FaultCapture& operator=(const FaultCapture&) = delete;

    const std::string& Message() const { return message_; }

private:
    std::string message_;
    TSeamsScope scope_;
};

// Puts every given text in the widget panel without a render, then, unless Y2 is
// given, runs SetY2 as leaving EditY1 does (TControl_Panel::ApplyTexts). Returns
// the fault message that ended SetY2 ("" if none); the message box stays closed
// meanwhile.
inline std::string ApplyPanelTexts(const TGivenTexts& given)
{
    FaultCapture fault;
    InvokeHandler([&](TObject*) { Control_Panel->ApplyTexts(given); }, Control_Panel->EditY1);
    return fault.Message();
}

// Runs Plocha (animate false) or Sroubuj (animate true) as the spin edit's change
// or the Start button's click does, without the pause. onFrameShown (may be
// empty) receives the frame buffer at every repaint. Afterwards the seams and the
// image's OnRepainted are back as they were.
inline TPanelRunResult RunPanel(bool animate, const std::function<void(const TBitmap& frame)>& onFrameShown)
{
    TPanelRunResult result;
    {
        FaultCapture fault;
        std::function<void()> previous = std::exchange(Draw3D->Image->OnRepainted, [&] {
            ++result.FramesShown;
            if (onFrameShown) {
                FaultFlagsKeeper keeper;
                onFrameShown(Draw3D->Frame());
            }
        });
        if (animate) {
            const TSeamsScope noPause(TSeams{.Sleep = [](std::uint32_t) {}});
            InvokeHandler([](TObject* sender) { Control_Panel->Sroubuj(sender); }, Control_Panel->Start_Button);
        } else {
            InvokeHandler([](TObject* sender) { Control_Panel->Plocha(sender); }, Control_Panel->SpinEditAlfa);
        }
        Draw3D->Image->OnRepainted = std::move(previous);
        result.FaultMessage = fault.Message();
    }
    result.Status = Control_Panel->RenderStatus;  // the status line explains it further
    return result;
}
