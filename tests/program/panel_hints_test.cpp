// The tooltips of the panel's inputs: what each is and its default, and a long
// formula's whole text above what the edit is for.

#include "support/dialogs_fixture.h"

#include <QLineEdit>
#include <QtTest>

class PanelHintsTest : public DialogsFixture {
    Q_OBJECT

private slots:
    // A long formula from a file shows its start, and its tooltip all of it above
    // what the edit is for; the tooltip follows the text as it is typed.
    void longFormulaShowsItsStartAndItsTooltipAllOfIt()
    {
        const std::string about = Control_Panel->EditRovX->Hint().substr(Control_Panel->EditRovX->Text().size() + 2);
        const std::string seashell = "(1.2+0.8*cos(s))*cos(r)*sqr(cos(s/2))+(1.2+0.8*cos(s))*sin(r)*sqr(cos(s/2))";
        QVERIFY(AnswerWithFile("seashell.orvane", QByteArray::fromStdString("x = " + seashell + "\n")));
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        auto* line = static_cast<QLineEdit*>(Control_Panel->EditRovX->Handle());
        QCOMPARE(line->text().toStdString(), seashell);
        QCOMPARE(line->cursorPosition(), 0);
        QCOMPARE(Control_Panel->EditRovX->Hint(), seashell.substr(0, 60) + "\n" + seashell.substr(60) + "\n\n" + about);
        QVERIFY(about.find("Help > Formulas tells the syntax.") != std::string::npos);
        TypeInto(line, "r");
        QCOMPARE(Control_Panel->EditRovX->Hint(), "r\n\n" + about);
        // Text that looks like markup shows as its characters.
        TypeInto(line, "<b>r</b>");
        QCOMPARE(Control_Panel->EditRovX->Hint(), "<b>r</b>\n\n" + about);
        QVERIFY(line->toolTip().startsWith("<p style='white-space:pre'>&lt;b&gt;r&lt;/b&gt;<br><br>"));
    }

    // Every input tells what it is and its default, which is what the panel starts with.
    void everyInputHasAHintWithItsDefault()
    {
        const TPanelTexts defaults;
        TControl_Panel* p = Control_Panel;
        const std::pair<TControl*, std::string> inputs[] = {
            {p->EditRovX, defaults.X},
            {p->EditRovY, defaults.Y},
            {p->EditRovZ, defaults.Z},
            {p->EditX1, defaults.X1},
            {p->EditX2, defaults.X2},
            {p->EditY1, defaults.Y1},
            {p->EditY2, defaults.Y2},
            {p->EditR1, defaults.R1},
            {p->EditR2, defaults.R2},
            {p->EditS1, defaults.S1},
            {p->EditS2, defaults.S2},
            {p->SpinEditAlfa, defaults.Alfa},
            {p->SpinEditBeta, defaults.Beta},
            {p->EditAlfaLight, defaults.LightAlfa},
            {p->EditBetaLight, defaults.LightBeta},
            {p->EditD, defaults.Dist},
        };
        for (const auto& [control, text] : inputs) {
            const std::string hint = control->Hint();
            QVERIFY2(hint.find("Default: " + text + ".") != std::string::npos, hint.c_str());
            QVERIFY2(hint.find("degrees") != std::string::npos || hint.find("world units") != std::string::npos ||
                         hint.find("parameter") != std::string::npos,
                     hint.c_str());
        }
        QVERIFY(!p->Start_Button->Hint().empty());
    }
};

QTEST_MAIN(PanelHintsTest)
#include "panel_hints_test.moc"
