// The Help menu's documents: every error text of the formula engine with its
// meaning, the window beside the panel, and the About box.

#include "support/menu_input.h"
#include "support/program_fixture.h"

#include "formula/formula_errors.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

namespace {

QWidget* TopLevelTitled(const QString& title)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    return nullptr;
}

}  // namespace

class HelpTextsTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;

private slots:
    void initTestCase() { QVERIFY(program_.StartShown()); }

    // Help > Formulas names every error text of the engine with its meaning.
    void helpListsEveryErrorTextWithItsMeaning()
    {
        ClickMenuItem("&Help", "&Formulas");
        QWidget* window = TopLevelTitled("Formulas");
        QVERIFY(window);
        const QString text = window->findChild<QTextBrowser*>()->toPlainText();
        for (const TEngineText& error : kEngineTexts) {
            // The meaning stands in the cell beside the text.
            const QString shown = QString::fromUtf8(error.Text.data(), qsizetype(error.Text.size()));
            const QString meaning = QString::fromUtf8(error.Meaning.data(), qsizetype(error.Meaning.size()));
            const qsizetype at = text.indexOf(shown);
            QVERIFY2(at >= 0 && !meaning.isEmpty(), qPrintable(shown));
            QVERIFY2(text.indexOf(meaning, at) - (at + shown.size()) <= 2, qPrintable(shown + " / " + meaning));
        }
        // Beside the panel, not over it.
        const QRect panel = Control_Panel->Handle()->frameGeometry();
        QVERIFY(!window->frameGeometry().intersects(panel));
        QCOMPARE(window->frameGeometry().top(), panel.top());
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        window->close();
        // About is a box with an OK button, which does not block the program.
        ClickMenuItem("&Help", "&About Orvane");
        auto* about = qobject_cast<QMessageBox*>(TopLevelTitled("About Orvane"));
        QVERIFY(about);
        QVERIFY(!about->isModal());
        const QString aboutText = about->text();
        QVERIFY(aboutText.contains("Orvane " ORVANE_VERSION));
        QVERIFY(aboutText.contains("MIT"));
        QVERIFY(about->button(QMessageBox::Ok));
        QTest::mouseClick(about->button(QMessageBox::Ok), Qt::LeftButton);
        QVERIFY(!TopLevelTitled("About Orvane"));
    }
};

QTEST_MAIN(HelpTextsTest)
#include "help_texts_test.moc"
