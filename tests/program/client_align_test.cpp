// Controls aligned to their parent's client area follow its size, also when the
// parent held other controls before (the view window's panel and image do).

#include "platform/controls.h"
#include "platform/form.h"
#include "support/modal_watchdog.h"

#include <QtTest>

class ClientAlignTest : public QObject {
    Q_OBJECT

private:
    ModalWatchdog watchdog_;

private slots:
    void initTestCase() { watchdog_.Start(); }

    void alignedControlsFollowTheirParentsSize_data()
    {
        QTest::addColumn<int>("controlsBefore");
        QTest::newRow("first control") << 0;
        QTest::newRow("after two controls") << 2;
    }

    void alignedControlsFollowTheirParentsSize()
    {
        QFETCH(int, controlsBefore);
        TForm form;
        for (int i = 0; i < controlsBefore; ++i)
            new TStaticText(&form);
        auto* panel = new TPanel(&form);
        panel->SetAlign(TAlign::alClient);
        for (int i = 0; i < controlsBefore; ++i)
            new TStaticText(panel);
        auto* inner = new TPanel(panel);
        inner->SetAlign(TAlign::alClient);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.Handle()));

        form.SetClientWidth(320);
        form.SetClientHeight(210);
        QCOMPARE(panel->Width(), 320);
        QCOMPARE(panel->Height(), 210);
        // Inside the panel's one-pixel bevel.
        QCOMPARE(inner->Left(), 1);
        QCOMPARE(inner->Width(), 318);
        QCOMPARE(inner->Height(), 208);
    }
};

QTEST_MAIN(ClientAlignTest)
#include "client_align_test.moc"
