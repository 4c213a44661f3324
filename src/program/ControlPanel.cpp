/*
 * Builds the control panel and turns its inputs into renders. Each edit reports its text to Model
 * as it changes, and Model's listener writes differing texts back into the edits, so renders,
 * exports and saving all read Model through PanelTexts. Leaving a world window edit recalculates
 * Y2; Return, a spin edit's change, Start and opening a surface lead to RenderFromPanel, which
 * also keeps the status line and catches up on a resize made in mid-render. The constructor must
 * finish before SetDraw3D runs, which attaches Navigation to the picture, and SetDraw3D must run
 * before a render, which needs its window.
 */
#include "program/ControlPanel.h"

#include "panel/panel_reading.h"
#include "panel/parameter_motion.h"
#include "panel/render_ending.h"
#include "panel/render_status.h"
#include "panel/spin_value.h"
#include "panel/strict_reading.h"
#include "numbers/float_fault.h"
#include "run/stop_request.h"
#include "platform/application.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"
#include "program/Graph3d.h"
#include "program/help_texts.h"
#include "program/panel_hints.h"
#include "program/export_commands.h"
#include "program/gif_exports.h"
#include "program/picture_commands.h"
#include "program/program_identity.h"
#include "program/render_runner.h"
#include "program/surface_commands.h"
#include "program/window_fit.h"
#include "panel/surface_file.h"
#include "panel/picture_option_texts.h"
#include "panel/view_presets.h"
#include "panel/view_turn.h"

#include <algorithm>
#include <optional>
#include <utility>

TControl_Panel* Control_Panel = nullptr;

namespace {

const TFontSpec kPanelFont{"MS Sans Serif", -10};
const TFontSpec kLabelFont{"MS Sans Serif", -15};
// Where the two windows stand as designed: the panel's frame, and the view
// window's frame corner (beside the panel) with its client area the picture's size.
constexpr TScreenRect kPanelFrame{1, 0, 279, 494};
constexpr TWindowPlace kViewPlace{280, 0, kViewWidth, kViewHeight};

// Where each of the panel's sixteen texts is shown: in an edit, or in a spin edit.
struct TTextPlace {
    // Each row fills exactly one of Edit and Spin and leaves the other null; the loops test Edit
    // and take Spin otherwise.
    std::string TPanelTexts::*Text;
    TEdit* TControl_Panel::*Edit;
    TSpinEdit* TControl_Panel::*Spin;
    TStaticText* TControl_Panel::*Label;  // the label beside it, which names it
};

// A text without a row here would be neither reported to Model nor shown from it. Two texts may
// share a label: X1 and X2 both take StaticText15, and InputAccessibleName gets the text's member
// as well as the caption.
const TTextPlace kTextPlaces[] = {
    {&TPanelTexts::X, &TControl_Panel::EditRovX, nullptr, &TControl_Panel::StaticText4},
    {&TPanelTexts::Y, &TControl_Panel::EditRovY, nullptr, &TControl_Panel::StaticText5},
    {&TPanelTexts::Z, &TControl_Panel::EditRovZ, nullptr, &TControl_Panel::StaticText6},
    {&TPanelTexts::X1, &TControl_Panel::EditX1, nullptr, &TControl_Panel::StaticText15},
    {&TPanelTexts::X2, &TControl_Panel::EditX2, nullptr, &TControl_Panel::StaticText15},
    {&TPanelTexts::Y1, &TControl_Panel::EditY1, nullptr, &TControl_Panel::StaticText16},
    {&TPanelTexts::Y2, &TControl_Panel::EditY2, nullptr, &TControl_Panel::StaticText16},
    {&TPanelTexts::R1, &TControl_Panel::EditR1, nullptr, &TControl_Panel::StaticText2},
    {&TPanelTexts::R2, &TControl_Panel::EditR2, nullptr, &TControl_Panel::StaticText2},
    {&TPanelTexts::S1, &TControl_Panel::EditS1, nullptr, &TControl_Panel::StaticText3},
    {&TPanelTexts::S2, &TControl_Panel::EditS2, nullptr, &TControl_Panel::StaticText3},
    {&TPanelTexts::Alfa, nullptr, &TControl_Panel::SpinEditAlfa, &TControl_Panel::StaticText7},
    {&TPanelTexts::Beta, nullptr, &TControl_Panel::SpinEditBeta, &TControl_Panel::StaticText8},
    {&TPanelTexts::LightAlfa, &TControl_Panel::EditAlfaLight, nullptr, &TControl_Panel::StaticText13},
    {&TPanelTexts::LightBeta, &TControl_Panel::EditBetaLight, nullptr, &TControl_Panel::StaticText13},
    {&TPanelTexts::Dist, &TControl_Panel::EditD, nullptr, &TControl_Panel::StaticText9},
};

}  // namespace

TControl_Panel::TControl_Panel()
{
    const TPanelTexts defaults;
    SetCaption("Control Panel");
    SetFont(kPanelFont);
    SetBounds(kPanelFrame.Left, kPanelFrame.Top, kPanelFrame.Width, kPanelFrame.Height);
    // The view window is made in OnCreate, not here, so viewWindow_ is null throughout this
    // constructor and the client size falls back to kViewPlace until then.
    OnCreate = [this](TObject* sender) { SetDraw3D(sender); };
    OnFramed = [this](TObject*) { KeepFixedWindowOnScreen(*this, kPanelFrame); };

    auto label = [this](int left, int top, int width, int height, const char* caption) {
        auto* text = Place(new TStaticText(this), left, top, width, height);
        text->SetFont(kLabelFont);
        text->SetCaption(caption);
        return text;
    };
    auto edit = [this](int left, int top, int width, int height, const std::string& text) {
        auto* box = Place(new TEdit(this), left, top, width, height);
        box->SetText(text);
        return box;
    };
    auto button = [this](int left, int top, int width, int height, const char* caption,
                         void (TControl_Panel::*onClick)(TObject*)) {
        auto* control = Place(new TButton(this), left, top, width, height);
        control->SetCaption(caption);
        control->OnClick = [this, onClick](TObject* sender) { (this->*onClick)(sender); };
        return control;
    };
    auto spin = [this](int left, int top, const std::string& text, THandRange hand) {
        auto* box = Place(new TSpinEdit(this), left, top, 39, 22);
        box->Increment = kAngleIncrement;
        box->MinValue = kAngleMin;
        box->MaxValue = kAngleMax;
        box->HandRange = hand;
        // The text goes in before OnChange is set: the other way round, the default could start a
        // render while the view window and much of the panel do not exist yet.
        box->SetText(text);
        box->OnChange = [this](TObject* sender) { Plocha(sender); };
        return box;
    };

    // Qt's focus chain follows the order in which widgets are made, so moving a line here moves
    // its control in the tab order that the header lists.
    Start_Button = button(135, 196, 39, 19, "Start", &TControl_Panel::Sroubuj);
    StaticText10 = label(61, 7, 76, 20, "Perspective");
    StaticText14 = label(58, 209, 39, 20, "Scale");
    StaticText15 = label(12, 235, 20, 20, "x =");
    StaticText16 = label(12, 261, 21, 20, "y =");
    EditX1 = edit(32, 235, 39, 21, defaults.X1);
    EditX2 = edit(77, 235, 40, 21, defaults.X2);
    EditY1 = edit(32, 261, 39, 21, defaults.Y1);
    EditY2 = edit(77, 261, 40, 21, defaults.Y2);
    // Y2 is worked out by SetY2 from the panel's texts and the view's client size, so it takes no
    // typing; the three edits below recalculate it when they are left.
    EditY2->SetEnabled(false);
    for (TEdit* windowEdit : {EditX1, EditX2, EditY1})
        windowEdit->OnExit = [this](TObject* sender) { SetY2(sender); };
    Exit_Button = button(135, 222, 40, 19, "Exit", &TControl_Panel::Exit);
    StaticText1 = label(12, 287, 111, 20, "Parameters Limits");
    EditR1 = edit(32, 313, 39, 21, defaults.R1);
    EditR2 = edit(77, 313, 40, 21, defaults.R2);
    EditS1 = edit(32, 339, 39, 21, defaults.S1);
    EditS2 = edit(77, 339, 40, 21, defaults.S2);
    StaticText2 = label(12, 313, 15, 20, "r=");
    StaticText3 = label(12, 339, 18, 20, "s=");
    StaticText4 = label(13, 111, 39, 20, "x(r,s)=");
    EditRovX = edit(59, 111, 150, 24, defaults.X);
    EditRovY = edit(59, 137, 150, 24, defaults.Y);
    EditRovZ = edit(59, 163, 150, 24, defaults.Z);
    for (TEdit* formulaEdit : {EditRovX, EditRovY, EditRovZ})
        formulaEdit->SetFont(kLabelFont);
    StaticText5 = label(13, 137, 40, 20, "y(r,s)=");
    StaticText6 = label(13, 163, 39, 20, "z(r,s)=");
    StaticText7 = label(13, 33, 93, 20, "Horizont. angle");
    StaticText8 = label(13, 59, 86, 20, "Vertical angle");
    StaticText9 = label(13, 85, 69, 20, "Center Dist");
    EditD = edit(124, 85, 39, 21, defaults.Dist);
    StaticText11 = label(15, 192, 11, 15, "\u00a9");
    StaticText11->SetFont({"Symbol", -9});
    StaticText12 = label(22, 192, 74, 15, "Orvane authors");
    StaticText12->SetFont({"Small Fonts", -9});
    StaticText13 = label(168, 8, 32, 20, "Light");
    EditAlfaLight = edit(170, 33, 41, 21, defaults.LightAlfa);
    EditBetaLight = edit(170, 59, 41, 21, defaults.LightBeta);
    SpinEditAlfa = spin(124, 33, defaults.Alfa, kAlfaHandRange);
    SpinEditBeta = spin(124, 59, defaults.Beta, kBetaHandRange);

    // Ends inside the client area that a framed window with its menu bar leaves.
    StatusLine = Place(new TStaticText(this), 12, 368, 255, 72);
    StatusLine->SetWordWrap(true);
    // Until the first render: how to draw. The first render clears it.
    StatusLine->SetCaption("Nothing is drawn yet: press Enter in an edit, change an angle, or click Start.");

    for (TEdit* input : {EditX1, EditX2, EditY1, EditR1, EditR2, EditS1, EditS2, EditRovX, EditRovY, EditRovZ, EditD,
                         EditAlfaLight, EditBetaLight})
        input->OnReturn = [this](TObject* sender) { EditReturn(sender); };
    for (TSpinEdit* angle : {SpinEditAlfa, SpinEditBeta})
        angle->OnReturn = [this](TObject* sender) { EditReturn(sender); };
    for (const TTextPlace& place : kTextPlaces) {
        // The member pointer is captured by value and names the text that this edit reports. A
        // spin edit runs OnTextChanged before OnChange, so Model already has the new angle when
        // OnChange starts a render through Plocha, which reads Model.
        auto report = [this, text = place.Text](const std::string& shown) { Model.Take(text, shown); };
        if (place.Edit)
            (this->*place.Edit)->OnTextChanged = report;
        else
            (this->*place.Spin)->OnTextChanged = report;
    }
    Model.Listen([this](const TPanelTexts& texts) { ShowTexts(texts); });
    SetHints();
    TViewPanel viewPanel;
    viewPanel.Render = [this] { Plocha(this); };
    viewPanel.ClientWidth = [this] { return ViewClientWidth(); };
    viewPanel.ClientHeight = [this] { return ViewClientHeight(); };
    viewPanel.PlayOrPause = [this](bool toggle) {
        if (toggle)
            Parameters->TogglePlay();
        else
            Parameters->Pause();
    };
    // The PlayOrPause callback looks Parameters up when it is called, so Navigation can be made
    // first, as long as it does not call back before the next line has run. Parameters in turn
    // reaches Navigation through Moving.
    Navigation = std::make_unique<TViewNavigation>(Model, std::move(viewPanel));
    Parameters = std::make_unique<TParametersForm>(Model);
    Parameters->RenderTexts = [this] { Plocha(this); };
    Parameters->Moving = [this](bool moving) { Navigation->HoldSteps(moving); };
    PictureOptions = std::make_unique<TPictureOptionsForm>();
    PictureOptions->OnApply = [this](const TPictureOptions& options) {
        SetPicture(options);
        Plocha(this);
    };
    AddMenus();
}

void TControl_Panel::SetHints()
{
    for (const TTextPlace& place : kTextPlaces) {
        TControl* input = place.Edit ? static_cast<TControl*>(this->*place.Edit) : this->*place.Spin;
        input->SetHint(InputHint(place.Text));
        input->SetAccessibleName(InputAccessibleName(place.Text, (this->*place.Label)->Caption()));
    }
    Start_Button->SetHint(kStartHint);
    Exit_Button->SetHint(kExitHint);
    // A formula is often longer than its edit shows: the tooltip gives all of it.
    for (TEdit* formula : {EditRovX, EditRovY, EditRovZ})
        formula->SetHintWithText(formula->Hint());
    StatusLine->SetAccessibleName("Render status");
}

TPanelTexts TControl_Panel::PanelTexts() const { return Model.Texts(); }

void TControl_Panel::SetPanelTexts(const TPanelTexts& texts) { Model.SetTexts(texts); }

void TControl_Panel::ShowTexts(const TPanelTexts& texts)
{
    for (const TTextPlace& place : kTextPlaces) {
        if (place.Edit) {
            TEdit* edit = this->*place.Edit;
            // Leaving equal texts alone also ends the round trip: SetText reports the new text to
            // Model, and by then this edit agrees with it, so a further call would write nothing
            // here.
            if (edit->Text() != texts.*place.Text) {
                edit->SetText(texts.*place.Text);
                edit->ShowStart();  // a long formula from a file reads from its start
            }
            continue;
        }
        // Every change of a spin edit's text renders: the handler is away while we type.
        TSpinEdit* spin = this->*place.Spin;
        if (spin->Text() == texts.*place.Text)
            continue;
        // Only OnChange is taken away. OnTextChanged stays, so Model still hears of the text. The
        // handler is put back afterwards so that the user's later steps render again.
        TNotifyEvent change = std::exchange(spin->OnChange, nullptr);
        spin->WriteText(texts.*place.Text);  // the program's value, kept when the focus leaves
        spin->OnChange = std::move(change);
    }
}

void TControl_Panel::ApplyTexts(const TGivenTexts& given)
{
    ApplyGiven(
        PanelTexts(), given, [this](const TPanelTexts& texts) { SetPanelTexts(texts); }, [this] { SetY2(EditY1); });
}

void TControl_Panel::OpenSurface(const TSurfaceFile& file, const std::string& path)
{
    ApplyTexts(file.Texts);
    SetPicture(file.Picture);
    // Taken after ApplyTexts, so the texts kept with the name include a Y2 that SetY2 has just
    // worked out; taken earlier, that Y2 would differ from the kept texts. The render comes last
    // because it needs both the texts and the options.
    Surface.Take(file.Name, path, PanelTexts());
    Navigation->SetOwnView(PanelTexts());
    Plocha(this);
}

void TControl_Panel::SetPicture(const TPictureOptions& options)
{
    renderState_.Picture = options;
    SizeFrame();
}

int TControl_Panel::PictureSide() const
{
    const TPictureOptions& picture = renderState_.Picture;
    if (!picture.WindowSize)
        return picture.Size;
    // A client area of 800 x 600 gives 600, if kLargestPictureSize allows it; one with no width or
    // height gives 1, so that the frame does not become empty.
    return std::clamp(std::min(ViewClientWidth(), ViewClientHeight()), 1, kLargestPictureSize);
}

void TControl_Panel::SizeFrame()
{
    if (!viewWindow_)
        return;  // the panel alone draws into the render state's own frame
    const int side = PictureSide();
    TBitmap& frame = viewWindow_->Frame();
    if (frame.Width() == side && frame.Height() == side)
        return;
    // An unchanged side returned above with its picture intact. A new side loses the old picture,
    // and the clearing waits for both dimensions because it fills the frame at its new size.
    frame.SetWidth(side);
    frame.SetHeight(side);
    renderState_.View.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
}

void TControl_Panel::ViewResized()
{
    // Only the smaller side counts: going from 800 x 600 to 900 x 600 keeps a side of 600 and
    // draws nothing. viewWindow_ is set by then, as SetDraw3D binds this handler after making the
    // window.
    if (!renderState_.Picture.WindowSize || PictureSide() == viewWindow_->Frame().Width())
        return;
    if (rendering_) {
        resizePending_ = true;  // the render under way writes the frame buffer: it keeps its size until then
        return;
    }
    SizeFrame();
    Plocha(this);
}

void TControl_Panel::ShowPictureOptions()
{
    PictureOptions->ShowOptions(renderState_.Picture);
    PictureOptions->Show();
}

int TControl_Panel::ViewClientWidth() const
{
    return viewWindow_ ? viewWindow_->ClientWidth() : kViewPlace.ClientWidth;
}

int TControl_Panel::ViewClientHeight() const
{
    return viewWindow_ ? viewWindow_->ClientHeight() : kViewPlace.ClientHeight;
}

void TControl_Panel::SaveFrameAs(const TBitmap& frame)
{
    SayIfAny(SavePictureAs(frame, PanelTexts(), renderState_.Picture, *StatusLine, Start_Button));
}

void TControl_Panel::SayIfAny(const std::string& text)
{
    if (!text.empty())
        StatusLine->SetCaption(text);
}

void TControl_Panel::SetDraw3D(TObject*)
{
    Application->CreateForm(Draw3D);
    viewWindow_ = Draw3D;
    Draw3D->Image->SetAlign(TAlign::alNone);
    Draw3D->SetClientWidth(kViewPlace.ClientWidth);
    Draw3D->SetClientHeight(kViewPlace.ClientHeight);
    Draw3D->SetImageSize(kViewWidth, kViewHeight);
    // The order matters: SetImageSize gives the frame its size, DrawInto points the view at it,
    // and only then can ClearImage paint the background that the window shows.
    renderState_.DrawInto(Draw3D->Frame());
    // Until the first render the picture is the empty background.
    renderState_.View.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    Draw3D->SetTop(kViewPlace.Top);
    Draw3D->SetLeft(kViewPlace.Left);
    Draw3D->OnFramed = [this](TObject*) { KeepViewWindowOnScreen(*Draw3D, *this, kViewPlace); };
    Draw3D->SetCaption("Orvane");
    Navigation->Attach(*Draw3D->Image);
    Draw3D->Image->SetHint(PictureHint());
    TMenu* picture = Draw3D->ContextMenu();
    picture->AddSeparator();
    AddViewCommands(picture);
    picture->AddSeparator();
    picture->Add("Show Control &Panel", "F2", [this](TObject*) { Show(); });
    Draw3D->OnSavePicture = [this](TObject*) { SaveFrameAs(renderState_.Frame()); };
    Draw3D->OnCopyPicture = [this](TObject*) { SayIfAny(CopyPicture(renderState_.Frame())); };
    // Bound after the client area and the image have been sized above, so those calls do not start
    // a render; resizes from Show onwards do arrive here.
    Draw3D->OnClientResized = [this](TObject*) { ViewResized(); };
    Draw3D->Show();
}

void TControl_Panel::SetY2(TObject*)
{
    // The global SetY2 does the calculation, and the leading :: is needed because the member hides
    // it. Setting the edit reports a changed Y2 to Model at once, so a render right after this
    // call uses the new value.
    EditY2->SetText(::SetY2(PanelTexts(), ViewClientHeight(), ViewClientWidth(), renderState_.View));
}

void TControl_Panel::RenderFromPanel(bool animate)
{
    TBusyCursor busy;
    StatusLine->SetCaption("");
    RenderStatus.clear();
    // Clears rendering_ on every way out, the rethrown faults included; a flag left set would make
    // ViewResized put off its redraw for a render that is not running.
    struct TRendering {
        bool& Flag;
        explicit TRendering(bool& flag) : Flag(flag) { Flag = true; }
        ~TRendering() { Flag = false; }
    } rendering(rendering_);
    try {
        // Needs viewWindow_, so SetDraw3D must have run. The report is then told twice: in the
        // engine's words in RenderStatus, and explained in the status line. Stray letters are
        // mentioned only when the render itself has nothing to say.
        const TRenderReport report =
            RunPanelRender(PanelTexts(), animate, renderState_, *viewWindow_, *StatusLine, Start_Button);
        RenderStatus = RenderStatusText(report);
        std::string said = RenderStatusText(report, TStatusStyle::Explained);
        if (said.empty())
            said = StrayLettersStatus(PanelTexts());  // drawn as written, but not as meant
        StatusLine->SetCaption(said);
        // Reached only when the render neither failed nor was stopped, so from here Navigation
        // hears just of texts that were drawn.
        Navigation->Drawn(PanelTexts());
        if (!parametersOffered_ && FormulasUseParameters(PanelTexts())) {
            parametersOffered_ = true;  // once: closed, it stays closed
            ShowParameters();
        }
    } catch (const TPlacedFault& fault) {
        // A fault leaves its explanation in the status line and goes on to the caller, while a
        // stop ends in its own handler below as a normal outcome, and control moves on to the
        // pending resize.
        StatusLine->SetCaption(RenderEndingText({.Fault = fault.Kind(), .Place = fault.Place(), .Animate = animate}));
        throw;
    } catch (const FloatFault& fault) {
        StatusLine->SetCaption(RenderEndingText({.Fault = fault.Kind(), .Animate = animate}));
        throw;
    } catch (const RenderStopped&) {
        StatusLine->SetCaption(RenderEndingText({.Animate = animate}));
    }
    if (resizePending_) {
        resizePending_ = false;
        // Cleared by hand because the guard above acts only at the end of the function: with the
        // flag still set, ViewResized would just mark the resize pending again. ViewResized then
        // renders from within this call, as a still picture even after an animation, since it goes
        // through Plocha.
        rendering_ = false;
        ViewResized();
    }
}

void TControl_Panel::Plocha(TObject*) { RenderFromPanel(false); }

void TControl_Panel::Sroubuj(TObject*) { RenderFromPanel(true); }

void TControl_Panel::Exit(TObject*)
{
    Draw3D->Hide();
    Application->Terminate();
}

void TControl_Panel::EditReturn(TObject* Sender)
{
    // Return leaves the focus in the edit, so OnExit does not fire and Y2 must be recalculated
    // here, before the render reads it.
    if (Sender == EditX1 || Sender == EditX2 || Sender == EditY1)
        SetY2(Sender);
    for (TSpinEdit* angle : {SpinEditAlfa, SpinEditBeta}) {
        // Out of range, the spin edit's text is rewritten, and that change draws.
        if (Sender == angle && angle->OutsideTypedRange()) {
            // This always changes the text, since OutsideTypedRange means that the limited value
            // differs from the one read, so the render through OnChange is sure to come.
            angle->BringIntoRange();
            return;
        }
    }
    Plocha(Sender);
}

void TControl_Panel::AddMenus()
{
    TMenu* file = AddMenu("&File");
    file->Add("&Open Surface...", "Ctrl+O", [this](TObject*) {
        if (const std::optional<TOpenedSurface> surface = AskSurfaceFile())
            OpenSurface(surface->File, surface->Path);
    });
    file->Add("Save Sur&face As...", "Ctrl+Shift+S",
              [this](TObject*) { SayIfAny(SaveSurfaceAs(PanelTexts(), renderState_.Picture, Surface)); });
    file->AddSeparator();
    file->Add("&Save Picture As...", "Ctrl+S", [this](TObject*) { SaveFrameAs(renderState_.Frame()); });
    file->Add("&Copy Picture", "", [this](TObject*) { SayIfAny(CopyPicture(renderState_.Frame())); });
    file->Add("Export &Mesh...", "",
              [this](TObject*) { SayIfAny(ExportMesh(PanelTexts(), *StatusLine, Start_Button)); });
    file->Add("Export &Animation...", "", [this](TObject*) {
        SayIfAny(ExportAnimation(PanelTexts(), renderState_.Picture, *StatusLine, Start_Button));
    });
    file->Add("Export &Turntable...", "", [this](TObject*) {
        SayIfAny(ExportTurntable(PanelTexts(), renderState_.Picture, *StatusLine, Start_Button));
    });
    file->Add("Export M&orph...", "", [this](TObject*) {
        SayIfAny(ExportMorph(PanelTexts(), renderState_.Picture, *StatusLine, Start_Button));
    });
    file->AddSeparator();
    file->Add("&Quit", "Ctrl+Q", [this](TObject* sender) { Exit(sender); });
    const std::vector<TExampleFile> examples = FindExampleFiles(ExecutablePath());
    if (!examples.empty()) {
        TMenu* menu = AddMenu("&Examples");
        // Each command copies its path, because the list is gone when AddMenus returns, and reads
        // the file at the click, so a file edited since the start opens with its new contents.
        for (const TExampleFile& example : examples)
            menu->Add(example.Name, "", [this, path = example.Path](TObject*) {
                if (const std::optional<TOpenedSurface> surface = ReadSurfaceFileOrWarn(path))
                    OpenSurface(surface->File, surface->Path);
            });
    }
    TMenu* view = AddMenu("&View");
    AddViewCommands(view);
    view->AddSeparator();
    view->Add("Show Control &Panel", "", [this](TObject*) { Show(); });
    view->Add("P&arameters", "", [this](TObject*) { ShowParameters(); });
    view->Add("Picture &Options...", "", [this](TObject*) { ShowPictureOptions(); });
    TMenu* help = AddMenu("&Help");
    // Beside the panel, and clear of the picture where the screen has room.
    help->Add("&Formulas", "F1", [this](TObject*) {
        // viewWindow_ is looked up at the click: while AddMenus runs it is still null, and a
        // pointer copied then would stay null.
        ShowDocumentWindow("Formulas", FormulaHelpHtml(), this, viewWindow_ ? viewWindow_->Image : nullptr);
    });
    help->Add("&Mouse and Keys", "", [this](TObject*) {
        ShowDocumentWindow("Mouse and Keys", ViewHelpHtml(), this, viewWindow_ ? viewWindow_->Image : nullptr);
    });
    help->Add("&About Orvane", "", [](TObject*) { ShowAboutBox("About Orvane", AboutHtml()); });
}

void TControl_Panel::ShowParameters()
{
    // A visible window stays where the user put it; a hidden one is placed again, 4 pixels under
    // the panel: a panel frame at top 0 and 494 high puts it at 498.
    if (!Parameters->Visible()) {
        // Below the panel, whose own layout stays as it is.
        const TScreenRect panel = FrameBox();
        Parameters->SetLeft(panel.Left);
        Parameters->SetTop(panel.Top + panel.Height + 4);
    }
    Parameters->Show();
}

// Fills both the View menu and the picture's context menu, so a command added here appears in the
// two windows, along with its shortcut.
void TControl_Panel::AddViewCommands(TMenu* menu)
{
    for (const TStandardView& standard : kStandardViews)
        menu->Add(std::string(standard.Name), "",
                  [this, angles = standard.Angles](TObject*) { Navigation->StandardView(angles); });
    menu->Add("&Reset View", "", [this](TObject*) { Navigation->ResetView(); });
    menu->AddSeparator();
    menu->Add("&Back", "Alt+Left", [this](TObject*) { Navigation->Back(); });
    menu->Add("&Forward", "Alt+Right", [this](TObject*) { Navigation->Forward(); });
}
