// The control panel through real widget events: its controls, the spin edits,
// SetY2 and ReadPanel.

#include "panel/panel_reading.h"
#include "support/default_scene.h"
#include "support/program_fixture.h"
#include "support/widget_input.h"

#include <QAccessible>
#include <QtTest>

#include <bit>

namespace {

// Replaces the text of a control as a user does: focus it, select all, type.
void TypeInto(QWidget* widget, const QString& text)
{
    // Five pixels from the left edge at mid-height lies in the text, clear of a spin edit's
    // buttons at the right.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string sends no key at all, so the selected text would stay; Delete removes
    // it.
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Delete);
    else
        QTest::keyClicks(widget, text);
}

}  // namespace

// All tests share one running program and its global panel. init() resets only the horizontal
// angle, the fault messages and the recorded renders, so a test that changes a limit, another edit
// or the size of the view has to put it back itself. The tests of the spin edit look at what each
// render would have read rather than at pixels.
class ControlPanelTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;
    // The angles each render of a spin edit read, in order.
    std::vector<double> alfaRead_;
    // Grows in step with alfaRead_: the same index in both belongs to the same render.
    std::vector<std::string> y2SeenByRender_;

    // Takes the place of the spin edit's own change handler, so a change of the angle is recorded
    // here instead of drawn. It also empties both lists, and a test calls it again after its
    // preparations to drop what those recorded.
    void RecordRenders()
    {
        alfaRead_.clear();
        y2SeenByRender_.clear();
        SpinEditAlfa()->OnChange = [this](TObject*) {
            // ReadPanel splits its results: the limits, light angles and distance go straight into
            // the shared view, the formulas and the two viewing angles into this local.
            TSurfaceInputs reading;
            ReadPanel(Control_Panel->PanelTexts(), Control_Panel->RenderState().View, reading);
            alfaRead_.push_back(reading.Alfa);
            y2SeenByRender_.push_back(Control_Panel->EditY2->Text());
        };
    }
    static TSpinEdit* SpinEditAlfa() { return Control_Panel->SpinEditAlfa; }

private slots:
    // When this check fails, Qt skips the remaining tests, so none of them meets a panel that was
    // not started.
    void initTestCase() { QVERIFY(program_.StartShown()); }

    void init()
    {
        // The value is set before the lists are emptied; the other way round, the change from the
        // last test's angle to 30 would count as a render of the next test.
        SpinEditAlfa()->SetValue(30);
        program_.faultMessages.clear();
        RecordRenders();
    }

    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<TControl*>("control");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("text");
        // The TControl* parameter converts every pointer to the column's exact type; Qt rejects a
        // row whose value is of a derived pointer type.
        auto row = [](const char* name, TControl* control, QRect bounds, QString text) {
            QTest::newRow(name) << control << bounds << text;
        };
        TControl_Panel* p = Control_Panel;
        row("Start_Button", p->Start_Button, {135, 196, 39, 19}, "Start");
        row("Exit_Button", p->Exit_Button, {135, 222, 40, 19}, "Exit");
        row("EditX1", p->EditX1, {32, 235, 39, 21}, "-10");
        row("EditX2", p->EditX2, {77, 235, 40, 21}, "10");
        row("EditY1", p->EditY1, {32, 261, 39, 21}, "-10");
        row("EditY2", p->EditY2, {77, 261, 40, 21}, "10");
        row("EditR1", p->EditR1, {32, 313, 39, 21}, "-3.14");
        row("EditR2", p->EditR2, {77, 313, 40, 21}, "3.14");
        row("EditS1", p->EditS1, {32, 339, 39, 21}, "3.14");
        row("EditS2", p->EditS2, {77, 339, 40, 21}, "6.28");
        row("EditRovX", p->EditRovX, {59, 111, 150, 24}, "sin(r)*(4+2*cos(s))");
        row("EditRovY", p->EditRovY, {59, 137, 150, 24}, "cos(r)*(4+2*cos(s))");
        row("EditRovZ", p->EditRovZ, {59, 163, 150, 24}, "2*sin(s)");
        row("EditD", p->EditD, {124, 85, 39, 21}, "40");
        row("EditAlfaLight", p->EditAlfaLight, {170, 33, 41, 21}, "60");
        row("EditBetaLight", p->EditBetaLight, {170, 59, 41, 21}, "30");
        row("SpinEditAlfa", p->SpinEditAlfa, {124, 33, 39, 22}, "30");
        row("SpinEditBeta", p->SpinEditBeta, {124, 59, 39, 22}, "25");
        row("StaticText10", p->StaticText10, {61, 7, 76, 20}, "Perspective");
        row("StaticText1", p->StaticText1, {12, 287, 111, 20}, "Parameters Limits");
        row("StaticText7", p->StaticText7, {13, 33, 93, 20}, "Horizont. angle");
        row("StaticText13", p->StaticText13, {168, 8, 32, 20}, "Light");
    }

    void controlsStandWhereDesigned()
    {
        QFETCH(TControl*, control);
        QFETCH(QRect, bounds);
        QFETCH(QString, text);
        QCOMPARE(control->Left(), bounds.left());
        QCOMPARE(control->Top(), bounds.top());
        // Labels may grow to fit their caption in the stand-in font.
        QVERIFY(control->Width() >= bounds.width());
        QCOMPARE(control->Height(), bounds.height());
        // A control that is none of the four kinds leaves this empty and fails, as no row expects
        // an empty text.
        QString shown;
        if (auto* edit = dynamic_cast<TEdit*>(control))
            shown = QString::fromStdString(edit->Text());
        if (auto* label = dynamic_cast<TStaticText*>(control))
            shown = QString::fromStdString(label->Caption());
        if (auto* button = dynamic_cast<TButton*>(control))
            shown = QString::fromStdString(button->Caption());
        if (auto* spin = dynamic_cast<TSpinEdit*>(control))
            shown = QString::fromStdString(spin->Text());
        QCOMPARE(shown, text);
    }

    // A screen reader names every input from the label beside it and describes it
    // with its tooltip; the buttons by their captions.
    void everyControlHasAnAccessibleNameAndDescription_data()
    {
        QTest::addColumn<TControl*>("control");
        QTest::addColumn<QString>("name");
        TControl_Panel* p = Control_Panel;
        const std::pair<TControl*, const char*> rows[] = {
            {p->SpinEditAlfa, "Horizont. angle"},
            {p->SpinEditBeta, "Vertical angle"},
            {p->EditAlfaLight, "Light (horizontal)"},
            {p->EditBetaLight, "Light (vertical)"},
            {p->EditD, "Center Dist"},
            {p->EditRovX, "x(r,s)="},
            {p->EditRovY, "y(r,s)="},
            {p->EditRovZ, "z(r,s)="},
            {p->EditX1, "x = (left)"},
            {p->EditX2, "x = (right)"},
            {p->EditY1, "y = (bottom)"},
            {p->EditY2, "y = (top)"},
            {p->EditR1, "r= (lower limit)"},
            {p->EditR2, "r= (upper limit)"},
            {p->EditS1, "s= (lower limit)"},
            {p->EditS2, "s= (upper limit)"},
            {p->Start_Button, "Start"},
            {p->Exit_Button, "Exit"},
        };
        for (const auto& [control, name] : rows)
            QTest::newRow(name) << control << QString(name);
    }

    void everyControlHasAnAccessibleNameAndDescription()
    {
        QFETCH(TControl*, control);
        QFETCH(QString, name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->Handle());
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // Without this check a control lacking a hint would pass, its empty description being
        // equal to the empty hint.
        QVERIFY(!control->Hint().empty());
        QCOMPARE(accessible->text(QAccessible::Description), QString::fromStdString(control->Hint()));
    }

    void tabVisitsTheInputsInPanelOrder()
    {
        TControl_Panel* p = Control_Panel;
        // The order starts after Start_Button and ends with it, so the first Tab must wrap round
        // to EditX1 and the seventeenth comes back to the start. Exit_Button follows EditY1
        // directly because EditY2 between them is disabled.
        const std::vector<TControl*> expected{
            p->EditX1,        p->EditX2,        p->EditY1,       p->Exit_Button,  p->EditR1,      p->EditR2,
            p->EditS1,        p->EditS2,        p->EditRovX,     p->EditRovY,     p->EditRovZ,    p->EditD,
            p->EditAlfaLight, p->EditBetaLight, p->SpinEditAlfa, p->SpinEditBeta, p->Start_Button};
        // Were it enabled, Tab would stop here too and each later control in the list would be off
        // by one.
        QVERIFY(!p->EditY2->Enabled());
        p->Start_Button->Handle()->setFocus(Qt::TabFocusReason);
        for (TControl* control : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // A control's focus may sit on a child widget, such as the line inside a spin edit, so
            // the parent counts as well.
            QVERIFY(focused == control->Handle() || focused->parentWidget() == control->Handle());
        }
    }

    // Every change of a spin edit's text renders; a typed value out of range is
    // used until the focus leaves, which brings it into range with one more render.
    void typedSpinValueIsUsedUntilTheFocusLeaves()
    {
        TypeInto(SpinEditAlfa()->Handle(), "120");
        // Three keys make three renders. The first digit replaces the selected text in one change,
        // so no render sees an empty edit.
        QCOMPARE(alfaRead_, (std::vector<double>{1, 12, 120}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(SpinEditAlfa()->Text(), std::string("90"));
        QCOMPARE(alfaRead_.size(), size_t{4});
        // The reading turns an angle of 90 into 89.95. Comparing the bits demands that exact
        // double, where a plain QCOMPARE would accept a near one.
        QCOMPARE(std::bit_cast<std::uint64_t>(alfaRead_.back()), std::uint64_t{0x40567CCCCCCCCCCD});
    }

    void spinTextThatIsNoIntegerReadsAsZero_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("minus") << "-";
        QTest::newRow("fraction") << "2.5";
        // The largest 32-bit integer is 2147483647; a longer number reads as zero and is not cut
        // to that limit.
        QTest::newRow("beyond 32 bits") << "99999999999";
    }

    void spinTextThatIsNoIntegerReadsAsZero()
    {
        QFETCH(QString, typed);
        TypeInto(SpinEditAlfa()->Handle(), typed);
        QCOMPARE(SpinEditAlfa()->Value(), 0);
        // Only the last render counts here: on the way to "2.5" the text was "2", which is a valid
        // integer. The bits are those of 0.05, so an angle of 0 is not passed on as plain zero.
        QCOMPARE(std::bit_cast<std::uint64_t>(alfaRead_.back()), std::uint64_t{0x3FA999999999999A});
    }

    void buttonsAndKeysStepByTheIncrementWithinRange()
    {
        // One step below the top of the range, which makes the first click reach 90 and the next
        // two keys run against the limit. Setting the value is itself a change, hence the new
        // recording after it.
        SpinEditAlfa()->SetValue(85);
        RecordRenders();
        auto* box = SpinEditAlfa()->Handle();
        QTest::mouseClick(box, Qt::LeftButton, {}, SpinButtonCentre(SpinEditAlfa(), QStyle::SC_SpinBoxUp));
        QCOMPARE(SpinEditAlfa()->Text(), std::string("90"));
        // At the top a further step changes nothing and so renders nothing.
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_PageUp);
        QCOMPARE(alfaRead_.size(), size_t{1});
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_PageDown);
        QCOMPARE(SpinEditAlfa()->Text(), std::string("80"));
        // Three renders for five steps: 90 arrives as 89.95, the two refused steps leave no entry,
        // and Page Down moves by 5 just as Down does.
        QCOMPARE(alfaRead_, (std::vector<double>{89.95, 85, 80}));
        SpinEditAlfa()->SetValue(30);
    }

    // Focus leaves the edit before the spin edit's button acts, so the render sees
    // the EditY2 that belongs to the edited window.
    void buttonClickAfterEditingRunsSetY2First()
    {
        // The edit keeps the focus after typing, so EditY2 still belongs to the old window when
        // the click comes. With a square view the new value is -5 + 20 = 15; a render that ran
        // before the focus left would record "10.00".
        TypeInto(LineOf(Control_Panel->EditY1), "-5");
        RecordRenders();
        QTest::mouseClick(SpinEditAlfa()->Handle(), Qt::LeftButton, {},
                          SpinButtonCentre(SpinEditAlfa(), QStyle::SC_SpinBoxDown));
        QCOMPARE(y2SeenByRender_, std::vector<std::string>{"15.00"});
        // The later tests expect the default limits, so y1 goes back and SetY2 is called to derive
        // "10.00" from it again.
        Control_Panel->EditY1->SetText("-10");
        Control_Panel->SetY2(nullptr);
    }

    void setY2FollowsTheWindowsAspect_data()
    {
        QTest::addColumn<QString>("x1");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("y2");
        // y2 is y1 + (x2 - x1) * height / width. The wide window gives -10 + 20 * 300 / 600 = 0, a
        // left limit of -9 gives -10 + 19 = 9, and no height leaves y2 equal to y1.
        QTest::newRow("defaults") << "-10" << 600 << 600 << "10.00";
        QTest::newRow("wide window") << "-10" << 600 << 300 << "0.00";
        QTest::newRow("quarter") << "-9" << 600 << 600 << "9.00";
        QTest::newRow("no height") << "-10" << 600 << 0 << "-10.00";
    }

    void setY2FollowsTheWindowsAspect()
    {
        QFETCH(QString, x1);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, y2);
        // The size has to be in place before Tab leaves the edit, since that is when y2 is worked
        // out from it.
        Draw3D->SetClientWidth(width);
        Draw3D->SetClientHeight(height);
        TypeInto(LineOf(Control_Panel->EditX1), x1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QString::fromStdString(Control_Panel->EditY2->Text()), y2);
        Draw3D->SetClientWidth(600);
        Draw3D->SetClientHeight(600);
        Control_Panel->EditX1->SetText("-10");
        Control_Panel->SetY2(nullptr);
        // A height of zero is valid input, unlike a width of zero, which is the divisor.
        QVERIFY(program_.faultMessages.empty());
    }

    void setY2WithNoWidthFaultsAndKeepsTheOldText()
    {
        Draw3D->SetClientWidth(0);
        // 12.5 is neither the default nor what EditY2 shows, so finding it afterwards proves that
        // the fault came before the view was written. It stays in the view until the next
        // ReadPanel takes y2 from the text again.
        const double oldY2 = Control_Panel->RenderState().View.Y2 = 12.5;
        // Running SetY2 through InvokeHandler turns the fault into an entry in faultMessages;
        // called directly, it would escape into the test.
        InvokeHandler([](TObject* s) { Control_Panel->SetY2(s); }, nullptr);
        QCOMPARE(program_.faultMessages, std::vector<std::string>{"Floating point division by zero."});
        QCOMPARE(Control_Panel->EditY2->Text(), std::string("10.00"));
        QCOMPARE(Control_Panel->RenderState().View.Y2, oldY2);
        Draw3D->SetClientWidth(600);
    }

    void readPanelConvertsEveryField()
    {
        TSurfaceInputs reading;
        ReadPanel(Control_Panel->PanelTexts(), Control_Panel->RenderState().View, reading);
        QCOMPARE(Control_Panel->RenderState().View.X1, -10.0);
        QCOMPARE(Control_Panel->RenderState().View.Y2, 10.0);
        // The limits pass through a format of lower precision than a double: 3.14 arrives about
        // 5.8e-13 short, while a whole number such as 10 is exact.
        QCOMPARE(Control_Panel->RenderState().View.R1, -3.139999999999418);
        QCOMPARE(Control_Panel->RenderState().View.R2, 3.139999999999418);
        QCOMPARE(Control_Panel->RenderState().View.S2, 6.279999999998836);
        QCOMPARE(reading.FormulaX, std::string("sin(r)*(4+2*cos(s))"));
        QCOMPARE(reading.FormulaZ, std::string("2*sin(s)"));
        // Angles inside the range come through unchanged; 90 is one that does not.
        QCOMPARE(reading.Alfa, 30.0);
        QCOMPARE(reading.Beta, 25.0);
        QCOMPARE(Control_Panel->RenderState().View.AlfaLight, 60.0);
        QCOMPARE(Control_Panel->RenderState().View.BetaLight, 30.0);
        QCOMPARE(Control_Panel->RenderState().View.CenterDist, 40.0);
    }

    // The scene the tests, benchmarks and fuzz targets start from is what the
    // panel's default texts give, field for field and bit for bit.
    void defaultSceneIsWhatThePanelReads()
    {
        TSurfaceInputs reading;
        ReadPanel(Control_Panel->PanelTexts(), Control_Panel->RenderState().View, reading);
        TBitmap frame;
        TView3D scene(frame);
        SetDefaultView(scene);
        // A list of member pointers lets one loop compare the two views. A field added to TView3D
        // is compared only once it is listed here.
        const double TView3D::*fields[] = {&TView3D::X1,        &TView3D::X2,        &TView3D::Y1,        &TView3D::Y2,
                                           &TView3D::R1,        &TView3D::R2,        &TView3D::S1,        &TView3D::S2,
                                           &TView3D::AlfaLight, &TView3D::BetaLight, &TView3D::CenterDist};
        // QCOMPARE on doubles allows a relative difference of about 1e-12 and would take 3.14 for
        // 3.139999999999418; the bit patterns tell them apart.
        for (const auto field : fields)
            QCOMPARE(std::bit_cast<std::uint64_t>(scene.*field),
                     std::bit_cast<std::uint64_t>(Control_Panel->RenderState().View.*field));
        const TSurfaceInputs defaults = DefaultSurfaceInputs();
        QCOMPARE(reading.FormulaX, defaults.FormulaX);
        QCOMPARE(reading.FormulaY, defaults.FormulaY);
        QCOMPARE(reading.FormulaZ, defaults.FormulaZ);
        QCOMPARE(reading.Alfa, defaults.Alfa);
        QCOMPARE(reading.Beta, defaults.Beta);
        QCOMPARE(Draw3D->Image->Bitmap().Width(), kDefaultFrameSize);
        QCOMPARE(Draw3D->Image->Bitmap().Height(), kDefaultFrameSize);
    }

    // A value too large for its destination ends ReadPanel there: the fields
    // before it are written, the ones after keep their old values.
    void readPanelStopsAtAnOverflow_data()
    {
        QTest::addColumn<TEdit*>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("faults");
        QTest::newRow("1e39 limit") << Control_Panel->EditR2 << "1e39" << true;
        QTest::newRow("1e39 distance fits a double") << Control_Panel->EditD << "1e39" << false;
        // 1e400 is beyond the largest double, about 1.8e308, so here even the wider destination
        // overflows.
        QTest::newRow("1e400 distance") << Control_Panel->EditD << "1e400" << true;
        // The conversion stops at the comma and keeps the 3, so nothing overflows and the fields
        // after it are written.
        QTest::newRow("3,14 limit reads 3") << Control_Panel->EditR2 << "3,14" << false;
    }

    void readPanelStopsAtAnOverflow()
    {
        QFETCH(TEdit*, edit);
        QFETCH(QString, text);
        QFETCH(bool, faults);
        const std::string saved = edit->Text();
        edit->SetText(text.toStdString());
        // None of the default texts gives -1 for these fields, so one that still holds it was not
        // written by the ReadPanel below.
        Control_Panel->RenderState().View.R1 = Control_Panel->RenderState().View.S1 =
            Control_Panel->RenderState().View.CenterDist = -1;
        TSurfaceInputs reading;
        InvokeHandler(
            [&](TObject*) { ReadPanel(Control_Panel->PanelTexts(), Control_Panel->RenderState().View, reading); },
            nullptr);
        // The text goes back before the checks, because a failed QCOMPARE returns at once and
        // would leave the odd value for the next row.
        edit->SetText(saved);
        QCOMPARE(program_.faultMessages.size(), size_t{faults ? 1u : 0u});
        if (faults)
            QCOMPARE(program_.faultMessages.front(), std::string("Floating point overflow."));
        QCOMPARE(Control_Panel->RenderState().View.R1, -3.139999999999418);  // before either edit: always written
        // For EditR2 the witness is S1, which is written after it; for EditD it is the distance
        // itself, which an overflow leaves at -1. In both cases the field must be untouched
        // exactly when the row faults.
        if (edit == Control_Panel->EditR2)
            QCOMPARE(Control_Panel->RenderState().View.S1 == -1, faults);
        else
            QCOMPARE(Control_Panel->RenderState().View.CenterDist == -1, faults);
    }
};

QTEST_MAIN(ControlPanelTest)
#include "control_panel_test.moc"
