#pragma once
// The control panel: every input of the program, its two commands, and the
// handlers that turn the panel's texts into the view state and start the renders.

#include "platform/controls.h"
#include "platform/form.h"
#include "panel/panel_model.h"
#include "panel/panel_render.h"
#include "panel/panel_texts.h"
#include "panel/render_state.h"
#include "panel/surface_file.h"
#include "panel/surface_name.h"
#include "platform/spin_edit.h"
#include "program/parameters_form.h"
#include "program/picture_options_form.h"
#include "program/view_navigation.h"
#include "render/surface_render.h"

#include <memory>

class TDraw3D;

class TControl_Panel : public TForm {
public:
    TControl_Panel();

    // The panel's texts: every edit here and in the Parameters window reports its
    // text to it as it changes; whatever writes it is shown in the edits.
    TPanelModel Model;

    // What the panel's renders, SetY2 and saving work on: the view drawing into the
    // view window's picture (once SetDraw3D made it) and the formula variables.
    TRenderState& RenderState() { return renderState_; }

    // The sixteen texts the panel shows, the spin edits' as typed (Model's).
    TPanelTexts PanelTexts() const;
    // Writes texts into Model: the panel shows them as a user would type them, but
    // starts no render; an edit whose text stays the same is left alone (its undo too).
    void SetPanelTexts(const TPanelTexts& texts);
    // Puts texts given from outside the panel in as typed (ApplyGiven): SetY2
    // runs as leaving EditY1 does unless Y2 is given; starts no render. A fault of
    // SetY2 propagates with the given texts shown.
    void ApplyTexts(const TGivenTexts& given);
    // Shows what a surface file gives (ApplyTexts), keeps its name and path for
    // saving while the texts stay as it gave them, takes its picture options
    // (SetPicture) and draws the full render.
    void OpenSurface(const TSurfaceFile& file, const std::string& path = "");
    // The renders follow options from now on: the picture is options.Size pixels
    // square, or as large as the view window's client area allows (WindowSize).
    // Starts no render.
    void SetPicture(const TPictureOptions& options);
    // Save Picture As: frame, or the panel's texts as vector shapes; what it has
    // to say goes to the status line.
    void SaveFrameAs(const TBitmap& frame);

    // Handlers, bound to the panel's events; each ignores its sender.
    void SetDraw3D(TObject* Sender);  // OnCreate: creates and places the view window
    void SetY2(TObject* Sender);      // OnExit of EditX1, EditX2, EditY1
    void Plocha(TObject* Sender);     // OnChange of both spin edits: full render
    void Sroubuj(TObject* Sender);    // OnClick of Start_Button: build-up animation
    void Exit(TObject* Sender);       // OnClick of Exit_Button: ends the program
    // Return or Enter in an edit: what leaving it does (SetY2 for the world
    // window's edits, bringing a spin edit into range), then the full render.
    void EditReturn(TObject* Sender);

    // The controls, in tab order.
    TButton* Start_Button;
    TStaticText* StaticText10;
    TStaticText* StaticText14;
    TStaticText* StaticText15;
    TStaticText* StaticText16;
    TEdit* EditX1;
    TEdit* EditX2;
    TEdit* EditY1;
    TEdit* EditY2;
    TButton* Exit_Button;
    TStaticText* StaticText1;
    TEdit* EditR1;
    TEdit* EditR2;
    TEdit* EditS1;
    TEdit* EditS2;
    TStaticText* StaticText2;
    TStaticText* StaticText3;
    TStaticText* StaticText4;
    TEdit* EditRovX;
    TEdit* EditRovY;
    TEdit* EditRovZ;
    TStaticText* StaticText5;
    TStaticText* StaticText6;
    TStaticText* StaticText7;
    TStaticText* StaticText8;
    TStaticText* StaticText9;
    TEdit* EditD;
    TStaticText* StaticText11;
    TStaticText* StaticText12;
    TStaticText* StaticText13;
    TEdit* EditAlfaLight;
    TEdit* EditBetaLight;
    TSpinEdit* SpinEditAlfa;
    TSpinEdit* SpinEditBeta;

    // What the last render has to tell: its first formula error, or that the facet
    // buffer filled up. Not a tab stop; empty while all is well.
    TStaticText* StatusLine;
    // The last render's status in the formula engine's own words, as orvane-render
    // tells it; empty after a fault.
    std::string RenderStatus;
    // The surface file last opened or saved, kept for Save Surface As while the
    // texts are unchanged.
    TSurfaceName Surface;
    // The view by hand on the picture, the View menu and its history.
    std::unique_ptr<TViewNavigation> Navigation;
    // The Parameters window (View > Parameters): the texts of t, j and c, their
    // sliders and Play.
    std::unique_ptr<TParametersForm> Parameters;
    // Shows the Parameters window beside the panel.
    void ShowParameters();
    // The Picture Options window (View > Picture Options...): OK applies its
    // options (SetPicture) and draws the full render.
    std::unique_ptr<TPictureOptionsForm> PictureOptions;
    // Shows the Picture Options window with the options the picture follows.
    void ShowPictureOptions();

private:
    // The view window's client area in pixels; as designed while the panel stands
    // alone, without a view window.
    int ViewClientWidth() const;
    int ViewClientHeight() const;
    // Model's listener: shows texts in the edits that show otherwise; a long formula
    // shows from its start, and a spin edit's new text starts no render.
    void ShowTexts(const TPanelTexts& texts);
    // Plocha and Sroubuj: the status line cleared, the render under the busy
    // cursor (render_runner.h: a long one can be stopped), its status explained;
    // after a fault or a stop, which and that the picture shown is from before it.
    void RenderFromPanel(bool animate);
    // Puts text in the status line unless it is "".
    void SayIfAny(const std::string& text);
    // Every input's tooltip (what it is, its unit and its default) and accessible
    // name (from the label beside it), and the commands' tooltips.
    void SetHints();
    // The menu bar: File (picture commands, Quit), Examples, View and Help.
    void AddMenus();
    // The View menu's standard views, Reset View, Back and Forward.
    void AddViewCommands(TMenu* menu);
    // Whether the Parameters window opened by itself already: the first drawn
    // formula that reads t, j or c opens it once.
    bool parametersOffered_ = false;
    // The side the picture's frame buffer takes, pixels: Picture's Size, or the
    // smaller side of the view window's client area (square, so that the world
    // window maps onto it as onto 600 x 600).
    int PictureSide() const;
    // Gives the frame buffer PictureSide's size; the picture is redrawn by the caller.
    void SizeFrame();
    // The view window's client area changed: with WindowSize, the frame takes its
    // size and the picture is drawn again, sharp, once no render is under way.
    void ViewResized();
    bool rendering_ = false;      // a render of the panel is under way
    bool resizePending_ = false;  // the view window was resized during it
    TRenderState renderState_;
    TDraw3D* viewWindow_ = nullptr;  // made by SetDraw3D
};

extern TControl_Panel* Control_Panel;
