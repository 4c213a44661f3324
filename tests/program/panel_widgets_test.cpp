// The control panel and its model alone, without the picture window or the rest
// of the program: what a user types reaches the model, a write of the model shows
// in the edits and draws nothing, and a spin edit's step writes the model before
// its render would run. The renders are stood in for by counters here.

#include "support/widget_input.h"

#include "program/ControlPanel.h"

#include <QtTest>

#include <optional>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::string TPanelTexts::*)

namespace {

// The Qt widget behind the panel's control named name (an edit, a spin edit, or
// an edit of the Parameters window's row of t).
QWidget* WidgetOf(TControl_Panel& panel, const QString& name)
{
    if (name == "EditRovX")
        return panel.EditRovX->Handle();
    if (name == "EditR2")
        return panel.EditR2->Handle();
    if (name == "EditD")
        return panel.EditD->Handle();
    if (name == "EditAlfaLight")
        return panel.EditAlfaLight->Handle();
    if (name == "SpinEditAlfa")
        return panel.SpinEditAlfa->Handle();
    if (name == "SpinEditBeta")
        return panel.SpinEditBeta->Handle();
    if (name == "t")
        return panel.Parameters->Rows[0].Value->Handle();
    if (name == "t2")
        return panel.Parameters->Rows[0].To->Handle();
    return nullptr;
}

}  // namespace

class PanelWidgetsTest : public QObject {
    Q_OBJECT

private:
    std::optional<TControl_Panel> panel_;
    // What each stand-in render saw of the model: the two angles' texts.
    std::vector<std::string> rendersSaw_;

private slots:
    void initTestCase()
    {
        panel_.emplace();
        TControl_Panel& panel = *panel_;
        // The renders need the picture window; here each only notes what it would read.
        for (TSpinEdit* angle : {panel.SpinEditAlfa, panel.SpinEditBeta})
            angle->OnChange = [this](TObject*) {
                rendersSaw_.push_back(panel_->Model.Texts().Alfa + "/" + panel_->Model.Texts().Beta);
            };
        panel.Parameters->RenderTexts = [this] { rendersSaw_.push_back("parameters"); };
        panel.Show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.Handle()));
    }

    // Each row starts from the panel at start-up.
    void cleanup()
    {
        panel_->Model.SetTexts(TPanelTexts{});
        rendersSaw_.clear();
    }

    void cleanupTestCase() { panel_.reset(); }

    void typingReachesTheModel_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");  // after the edit's text is selected
        QTest::addColumn<std::string TPanelTexts::*>("field");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("renders");  // what each render read, Alfa/Beta
        QTest::newRow("a formula") << "EditRovX"
                                   << "sin(r)*s" << &TPanelTexts::X << "sin(r)*s" << QStringList();
        QTest::newRow("a limit of r") << "EditR2"
                                      << "6.5" << &TPanelTexts::R2 << "6.5" << QStringList();
        QTest::newRow("the distance, emptied") << "EditD"
                                               << "" << &TPanelTexts::Dist << "" << QStringList();
        QTest::newRow("a light angle, not Latin-1")
            << "EditAlfaLight"
            << "4\u00b5" << &TPanelTexts::LightAlfa << "4\u00b5" << QStringList();
        // Every keystroke in a spin edit renders, each seeing the text typed so far.
        QTest::newRow("a viewing angle") << "SpinEditAlfa"
                                         << "45" << &TPanelTexts::Alfa << "45" << QStringList{"4/25", "45/25"};
        QTest::newRow("the value of t") << "t"
                                        << "0.5" << &TPanelTexts::T << "0.5" << QStringList();
        QTest::newRow("the end of t's range") << "t2"
                                              << "2" << &TPanelTexts::T2 << "2" << QStringList();
    }

    void typingReachesTheModel()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(std::string TPanelTexts::*, field);
        QFETCH(QString, expected);
        QFETCH(QStringList, renders);
        QWidget* widget = WidgetOf(*panel_, control);
        QVERIFY(widget);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            QTest::keyClick(widget, Qt::Key_Delete);
        else
            QTest::keyClicks(widget, typed);
        QCOMPARE(panel_->Model.Texts().*field, expected.toStdString());
        QStringList saw;
        for (const std::string& render : rendersSaw_)
            saw << QString::fromStdString(render);
        QCOMPARE(saw, renders);
    }

    // A drag, a view or a surface file writes the model: the edits show it, a long
    // formula from its start, and nothing renders; an edit whose text stays the
    // same keeps its undo.
    void writingTheModelShowsInTheEditsAndRendersNothing()
    {
        TControl_Panel& panel = *panel_;
        QTest::keyClick(panel.EditS1->Handle(), Qt::Key_End);
        QTest::keyClicks(panel.EditS1->Handle(), "0");
        QVERIFY(LineOf(panel.EditS1)->isUndoAvailable());
        TPanelTexts written = panel.Model.Texts();
        QCOMPARE(written.S1, std::string("3.140"));
        written.X = "sin(r)*(4+2*cos(s))+0*(r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r*r)";
        written.Alfa = "47";
        written.Beta = "12";
        written.Y2 = "12.50";
        written.T = "0.25";
        panel.Model.SetTexts(written);
        QCOMPARE(panel.EditRovX->Text(), written.X);
        QCOMPARE(LineOf(panel.EditRovX)->cursorPosition(), 0);
        QCOMPARE(panel.SpinEditAlfa->Text(), std::string("47"));
        QCOMPARE(panel.SpinEditBeta->Text(), std::string("12"));
        QCOMPARE(panel.EditY2->Text(), std::string("12.50"));
        QCOMPARE(panel.Parameters->Rows[0].Value->Text(), std::string("0.25"));
        QCOMPARE(panel.PanelTexts(), written);
        QVERIFY(rendersSaw_.empty());
        QCOMPARE(panel.EditS1->Text(), std::string("3.140"));
        QVERIFY(LineOf(panel.EditS1)->isUndoAvailable());
    }

    void aSpinStepWritesTheModel_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("seen");  // what the render read, Alfa/Beta
        QTest::newRow("up on the horizontal angle") << "SpinEditAlfa" << int(Qt::Key_Up) << "35/25";
        QTest::newRow("down on the vertical angle") << "SpinEditBeta" << int(Qt::Key_Down) << "30/20";
        QTest::newRow("page up on the vertical angle") << "SpinEditBeta" << int(Qt::Key_PageUp) << "30/30";
    }

    void aSpinStepWritesTheModel()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, seen);
        QTest::keyClick(WidgetOf(*panel_, control), static_cast<Qt::Key>(key));
        QCOMPARE(rendersSaw_, std::vector<std::string>{seen.toStdString()});
        const TPanelTexts& texts = panel_->Model.Texts();
        QCOMPARE(QString::fromStdString(texts.Alfa + "/" + texts.Beta), seen);
    }

    // A click on a spin edit's up button is a step as a key is.
    void aClickOnTheUpButtonWritesTheModel()
    {
        TSpinEdit* alfa = panel_->SpinEditAlfa;
        QTest::mouseClick(alfa->Handle(), Qt::LeftButton, {}, SpinButtonCentre(alfa, QStyle::SC_SpinBoxUp));
        QCOMPARE(rendersSaw_, std::vector<std::string>{"35/25"});
        QCOMPARE(panel_->Model.Texts().Alfa, std::string("35"));
    }

    // Leaving a world window's edit keeps Y2 in step without a view window: the
    // panel's own render state takes the window, the designed 600 x 600 client area
    // the proportions.
    void leavingTheWorldWindowSetsY2WithoutTheViewWindow()
    {
        TControl_Panel& panel = *panel_;
        TPanelTexts texts;
        texts.X2 = "20";
        panel.Model.SetTexts(texts);
        panel.EditX2->OnExit(panel.EditX2);
        QCOMPARE(panel.EditY2->Text(), std::string("20.00"));
        QCOMPARE(panel.RenderState().View.X2, 20.0);
        QCOMPARE(panel.RenderState().View.Y2, 20.0);
        QVERIFY(rendersSaw_.empty());
    }
};

QTEST_MAIN(PanelWidgetsTest)
#include "panel_widgets_test.moc"
