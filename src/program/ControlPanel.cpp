#include "program/ControlPanel.h"

#include "numbers/float_fault.h"
#include "numbers/real_to_text.h"
#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "platform/application.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"
#include "platform/sleep.h"
#include "program/Graph3d.h"
#include "program/calcul_form.h"
#include "program/help_texts.h"
#include "program/panel_hints.h"
#include "program/picture_commands.h"

#include <algorithm>


TControl_Panel* Control_Panel = nullptr;

namespace {

const TFontSpec kPanelFont{"MS Sans Serif", -10};
const TFontSpec kLabelFont{"MS Sans Serif", -15};

// The spin edits never deliver the angles 0 and 90, at which the camera's view
// direction has a zero component: the nearest doubles to 0.05 and 89.95 stand in.
double ViewingAngle(const TSpinEdit* spin)
{
    const double angle = spin->Value();
    if (angle == 0)
        return 0.05;
    if (angle == 90)
        return 89.95;
    return angle;
}

// A limit of the world window or of a parameter: stored as a six-byte real.
double SixByteLimit(const TEdit* edit) { return RoundToSixByteReal(TextToReal(edit->AnsiText())); }

// A light angle or the eye distance: stored as a double.
double DoubleValue(const TEdit* edit) { return TextToDouble(edit->AnsiText()); }

template <class Control>
Control* Place(Control* control, int left, int top, int width, int height)
{
    control->SetBounds(left, top, width, height);
    return control;
}

}  // namespace

TControl_Panel::TControl_Panel()
{
    SetCaption("Control Panel");
    SetFont(kPanelFont);
    SetBounds(1, 0, 279, 494);
    OnCreate = [this](TObject* sender) { SetDraw3D(sender); };

    auto label = [this](int left, int top, int width, int height, const char* caption) {
        auto* text = Place(new TStaticText(this), left, top, width, height);
        text->SetFont(kLabelFont);
        text->SetCaption(caption);
        return text;
    };
    auto edit = [this](int left, int top, int width, int height, const char* text) {
        auto* box = Place(new TEdit(this), left, top, width, height);
        box->SetText(text);
        return box;
    };
    auto spin = [this](int left, int top, int value) {
        auto* box = Place(new TSpinEdit(this), left, top, 39, 22);
        box->Increment = 5;
        box->MinValue = 0;
        box->MaxValue = 90;
        box->SetValue(value);
        box->OnChange = [this](TObject* sender) { Plocha(sender); };
        return box;
    };

    Start_Button = Place(new TButton(this), 135, 196, 39, 19);
    Start_Button->SetCaption("Start");
    Start_Button->OnClick = [this](TObject* sender) { Sroubuj(sender); };
    StaticText10 = label(61, 7, 76, 20, "Perspective");
    StaticText14 = label(58, 209, 39, 20, "Scale");
    StaticText15 = label(12, 235, 20, 20, "x =");
    StaticText16 = label(12, 261, 21, 20, "y =");
    EditX1 = edit(32, 235, 39, 21, "-10");
    EditX2 = edit(77, 235, 40, 21, "10");
    EditY1 = edit(32, 261, 39, 21, "-10");
    EditY2 = edit(77, 261, 40, 21, "10");
    EditY2->SetEnabled(false);
    for (TEdit* windowEdit : {EditX1, EditX2, EditY1})
        windowEdit->OnExit = [this](TObject* sender) { SetY2(sender); };
    Exit_Button = Place(new TButton(this), 135, 222, 40, 19);
    Exit_Button->SetCaption("Exit");
    Exit_Button->OnClick = [this](TObject* sender) { Exit(sender); };
    StaticText1 = label(12, 287, 111, 20, "Parameters Limits");
    EditR1 = edit(32, 313, 39, 21, "-3.14");
    EditR2 = edit(77, 313, 40, 21, "3.14");
    EditS1 = edit(32, 339, 39, 21, "3.14");
    EditS2 = edit(77, 339, 40, 21, "6.28");
    StaticText2 = label(12, 313, 15, 20, "r=");
    StaticText3 = label(12, 339, 18, 20, "s=");
    StaticText4 = label(13, 111, 39, 20, "x(r,s)=");
    EditRovX = edit(59, 111, 150, 24, "sin(r)*(4+2*cos(s))");
    EditRovY = edit(59, 137, 150, 24, "cos(r)*(4+2*cos(s))");
    EditRovZ = edit(59, 163, 150, 24, "2*sin(s)");
    for (TEdit* formulaEdit : {EditRovX, EditRovY, EditRovZ})
        formulaEdit->SetFont(kLabelFont);
    StaticText5 = label(13, 137, 40, 20, "y(r,s)=");
    StaticText6 = label(13, 163, 39, 20, "z(r,s)=");
    StaticText7 = label(13, 33, 93, 20, "Horizont. angle");
    StaticText8 = label(13, 59, 86, 20, "Vertical angle");
    StaticText9 = label(13, 85, 69, 20, "Center Dist");
    EditD = edit(124, 85, 39, 21, "40");
    StaticText11 = label(15, 192, 11, 15, "\u00a9");
    StaticText11->SetFont({"Symbol", -9});
    StaticText12 = label(22, 192, 74, 15, "Orvane authors");
    StaticText12->SetFont({"Small Fonts", -9});
    StaticText13 = label(168, 8, 32, 20, "Light");
    EditAlfaLight = edit(170, 33, 41, 21, "60");
    EditBetaLight = edit(170, 59, 41, 21, "30");
    SpinEditAlfa = spin(124, 33, 30);
    SpinEditBeta = spin(124, 59, 25);

    // Ends inside the client area that a framed window with its menu bar leaves.
    StatusLine = Place(new TStaticText(this), 12, 368, 255, 72);
    StatusLine->SetWordWrap(true);

    for (TEdit* input : {EditX1, EditX2, EditY1, EditR1, EditR2, EditS1, EditS2, EditRovX, EditRovY, EditRovZ, EditD,
                         EditAlfaLight, EditBetaLight})
        input->OnReturn = [this](TObject* sender) { EditReturn(sender); };
    for (TSpinEdit* angle : {SpinEditAlfa, SpinEditBeta})
        angle->OnReturn = [this](TObject* sender) { EditReturn(sender); };
    SetPanelHints(*this);
    AddMenus();
}

void TControl_Panel::ReadPanel(TSurfaceInputs& reading)
{
    Draw3D->X1 = SixByteLimit(EditX1);
    Draw3D->X2 = SixByteLimit(EditX2);
    Draw3D->Y1 = SixByteLimit(EditY1);
    Draw3D->Y2 = SixByteLimit(EditY2);
    Draw3D->R1 = SixByteLimit(EditR1);
    Draw3D->R2 = SixByteLimit(EditR2);
    Draw3D->S1 = SixByteLimit(EditS1);
    Draw3D->S2 = SixByteLimit(EditS2);
    reading.FormulaX = EditRovX->AnsiText();
    reading.FormulaY = EditRovY->AnsiText();
    reading.FormulaZ = EditRovZ->AnsiText();
    reading.Alfa = ViewingAngle(SpinEditAlfa);
    reading.Beta = ViewingAngle(SpinEditBeta);
    Draw3D->AlfaLight = DoubleValue(EditAlfaLight);
    Draw3D->BetaLight = DoubleValue(EditBetaLight);
    Draw3D->CenterDist = DoubleValue(EditD);
}

void TControl_Panel::SetDraw3D(TObject*)
{
    Application->CreateForm(Draw3D);
    Draw3D->Image->SetAlign(TAlign::alNone);
    Draw3D->SetClientWidth(600);
    Draw3D->SetClientHeight(600);
    Draw3D->SetImageSize(600, 600);
    // Until the first render the picture is the empty background.
    Draw3D->ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    Draw3D->SetTop(0);
    Draw3D->SetLeft(280);
    Draw3D->SetCaption("Orvane");
    Draw3D->Show();
}

void TControl_Panel::SetY2(TObject*)
{
    Draw3D->X1 = DoubleValue(EditX1);
    Draw3D->X2 = DoubleValue(EditX2);
    Draw3D->Y1 = DoubleValue(EditY1);
    const int height = Draw3D->ClientHeight();
    const int width = Draw3D->ClientWidth();
    // Product, quotient, sum, in this order and in extended precision.
    long double top = static_cast<long double>(height) * (static_cast<long double>(Draw3D->X2) - Draw3D->X1);
    top = top / width;
    CheckFault(top);
    double y2 = top + Draw3D->Y1;
    CheckFault(y2);
    Draw3D->Y2 = y2;
    EditY2->SetText(FormatFixed2(y2));
}

TSurfaceInputs TControl_Panel::BeginRender()
{
    StatusLine->SetCaption("");
    RenderStatus.clear();
    TSurfaceInputs inputs;
    ReadPanel(inputs);
    Draw3D->Show();
    return inputs;
}

void TControl_Panel::Plocha(TObject*)
{
    TBusyCursor busy;
    try {
        const TSurfaceInputs inputs = BeginRender();
        const TRenderReport report = RenderSurface(*Draw3D, *CalculForm, inputs);
        Draw3D->Image->Repaint();
        EndRender(report);
    } catch (const FloatFault& fault) {
        StatusLine->SetCaption(std::string(fault.Message()) + " ended the render: the picture shown is from before it.");
        throw;
    }
}

void TControl_Panel::Sroubuj(TObject*)
{
    TBusyCursor busy;
    try {
        const TSurfaceInputs inputs = BeginRender();
        TAnimationCallbacks callbacks;
        callbacks.ShowFrame = [](const TRenderReport&) { Draw3D->Image->Repaint(); };
        callbacks.Pause = [](int milliseconds) { Sleep(static_cast<std::uint32_t>(milliseconds)); };
        const TRenderReport report = AnimateSurface(*Draw3D, *CalculForm, inputs, callbacks);
        EndRender(report);
    } catch (const FloatFault& fault) {
        StatusLine->SetCaption(std::string(fault.Message()) + " ended Start: the picture shown is the last frame before it.");
        throw;
    }
}

void TControl_Panel::EndRender(const TRenderReport& report)
{
    RenderStatus = RenderStatusText(report);
    StatusLine->SetCaption(RenderStatusText(report, TStatusStyle::Explained));
}

void TControl_Panel::Exit(TObject*)
{
    Draw3D->Hide();
    Application->Terminate();
}

void TControl_Panel::EditReturn(TObject* Sender)
{
    if (Sender == EditX1 || Sender == EditX2 || Sender == EditY1)
        SetY2(Sender);
    for (TSpinEdit* angle : {SpinEditAlfa, SpinEditBeta}) {
        // Out of range, the spin edit's text is rewritten, and that change draws.
        if (Sender == angle && angle->Value() != std::clamp(angle->Value(), angle->MinValue, angle->MaxValue)) {
            angle->BringIntoRange();
            return;
        }
    }
    Plocha(Sender);
}

void TControl_Panel::AddMenus()
{
    TMenu* file = AddMenu("&File");
    file->Add("&Save Picture As...", "Ctrl+S", [](TObject*) { SavePictureAs(Draw3D->Frame()); });
    file->Add("&Copy Picture", "", [](TObject*) { CopyPicture(Draw3D->Frame()); });
    file->AddSeparator();
    file->Add("&Quit", "Ctrl+Q", [this](TObject* sender) { Exit(sender); });
    TMenu* help = AddMenu("&Help");
    help->Add("&Formulas", "F1", [](TObject*) { ShowDocumentWindow("Formulas", FormulaHelpHtml()); });
    help->Add("&About Orvane", "", [](TObject*) { ShowDocumentWindow("About Orvane", AboutHtml()); });
}
