// The surface-file commands of the panel's menu: opening a file, its defaults and
// its refusals, the bundled examples, and saving what opens again to the same panel,
// through real clicks and keys.

#include "support/dialogs_fixture.h"
#include "support/menu_input.h"

#include "panel/surface_file.h"

#include <QtTest>

class SurfaceCommandsTest : public DialogsFixture {
    Q_OBJECT

private slots:
    // Ctrl+O sets the texts a surface file gives, derives y2 and draws; a bad file
    // says why and leaves the panel as it was.
    void openSurfaceSetsThePanelAndDraws_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("warning");
        QTest::newRow("good") << QByteArray("# a sphere\nname = Sphere\nx = cos(r)\nx1 = -5\n") << "cos(r)"
                              << "";
        QTest::newRow("unknown key") << QByteArray("x = cos(r)\ncolour = red\n") << "sin(r)*(4+2*cos(s))"
                                     << "surface.orvane:2:";
    }

    void openSurfaceSetsThePanelAndDraws()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, x);
        QFETCH(QString, warning);
        QVERIFY(AnswerWithFile("surface.orvane", contents));
        Activate(Control_Panel);
        program_.repaints = 0;
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogsAsked_, 1);
        QCOMPARE(QString::fromStdString(Control_Panel->EditRovX->Text()), x);
        if (warning.isEmpty()) {
            QVERIFY(warnings_.empty());
            QCOMPARE(program_.repaints, 1);
            QCOMPARE(Control_Panel->EditY2->Text(), std::string("5.00"));  // derived from x1 = -5
        } else {
            QCOMPARE(warnings_.size(), size_t{1});
            QVERIFY2(QString::fromStdString(warnings_.front()).contains(warning), warnings_.front().c_str());
            QCOMPARE(program_.repaints, 0);
        }
    }

    // A file gives a whole surface: the keys it does not give take the panel's
    // defaults, not what the panel held before.
    void openSurfaceTakesTheDefaultsOfKeysNotGiven()
    {
        Control_Panel->EditRovX->SetText("r");
        Control_Panel->EditD->SetText("25");
        Control_Panel->EditY2->SetText("3");
        QVERIFY(AnswerWithFile("z_only.orvane", "z = 3*sin(s)\r"));  // a bare CR ends the line too
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(warnings_.empty());
        TPanelTexts expected;
        expected.Z = "3*sin(s)";
        expected.Y2 = "10.00";  // derived
        const TPanelTexts shown = Control_Panel->PanelTexts();
        for (const TPanelField& field : kPanelFields)
            QCOMPARE(shown.*field.Text, expected.*field.Text);
        QCOMPARE(program_.repaints, 1);
    }

    // A stranger's file that cannot be used is refused whole, with its reason, and
    // the panel keeps what it held.
    void openSurfaceRefusesWhatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << "empty.orvane" << QByteArray() << "empty.orvane: holds no surface";
        QTest::newRow("comments only") << "notes.orvane" << QByteArray("# x = r\n\n")
                                       << "notes.orvane: holds no surface";
        QTest::newRow("stray quote") << "quote.orvane" << QByteArray("x = r\nz = sin(s)\"\n")
                                     << "quote.orvane:2: the value of \"z\" has a stray double quote";
        QTest::newRow("NUL byte") << "nul.orvane" << QByteArray("x = r\0\n", 7) << "nul.orvane:1: a NUL byte";
        QTest::newRow("not UTF-8") << "latin1.orvane" << QByteArray("x = r\xb2\n") << "latin1.orvane:1: invalid UTF-8";
        QTest::newRow("escape in a key") << "escape.orvane" << QByteArray("\x1b[2J = 1\n")
                                         << "escape.orvane:1: unknown key \"\\e[2J\"";
        QTest::newRow("missing") << "missing.orvane" << QByteArray() << "missing.orvane: cannot be read: No such file";
        QTest::newRow("a device") << "/dev/zero" << QByteArray() << "not a regular file (a character device)";
    }

    void openSurfaceRefusesWhatCannotBeUsed()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, warning);
        savePath_ = name.startsWith('/') ? name.toStdString() : folder_.filePath(name).toStdString();
        if (!name.startsWith('/') && name != "missing.orvane")
            QVERIFY(AnswerWithFile(name, contents));
        Control_Panel->EditRovX->SetText("r");
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(warnings_.size(), size_t{1});
        QVERIFY2(QString::fromStdString(warnings_.front()).contains(warning), warnings_.front().c_str());
        QCOMPARE(Control_Panel->EditRovX->Text(), std::string("r"));
        QCOMPARE(program_.repaints, 0);
    }

    // The Examples menu lists the bundled examples by name and opens one as a file.
    void examplesMenuOpensAnExample()
    {
        const std::vector<TExampleFile> examples =
            FindExampleFiles(QCoreApplication::applicationFilePath().toStdString());
        QVERIFY(!examples.empty());
        const TSurfaceFile file = ReadSurfaceFile(examples.front().Path);
        QVERIFY(file.Texts.X);
        program_.repaints = 0;
        ClickMenuItem("&Examples", QString::fromStdString(examples.front().Name));
        QCOMPARE(Control_Panel->EditRovX->Text(), *file.Texts.X);
        QCOMPARE(program_.repaints, 1);
        QVERIFY(warnings_.empty());
    }

    // What Ctrl+Shift+S writes opens again to the same texts. The name of the file
    // opened is written, and its file suggested, only while nothing was changed
    // since it was opened or saved.
    void savedSurfaceReadsBackAsThePanel_data()
    {
        QTest::addColumn<QString>("typedIntoZ");  // "" types nothing
        QTest::addColumn<QString>("nameWritten");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("unchanged") << ""
                                   << "Tall torus"
                                   << "tall.orvane";
        QTest::newRow("a formula changed") << "4*sin(s)"
                                           << ""
                                           << "surface.orvane";
    }

    void savedSurfaceReadsBackAsThePanel()
    {
        QFETCH(QString, typedIntoZ);
        QFETCH(QString, nameWritten);
        QFETCH(QString, suggested);
        QVERIFY(AnswerWithFile("tall.orvane", "name = Tall torus\nz = \"  3*sin(s) \"\n"));
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Control_Panel->EditRovZ->Text(), std::string("  3*sin(s) "));
        if (!typedIntoZ.isEmpty())
            TypeInto(Control_Panel->EditRovZ->Handle(), typedIntoZ);
        for (const char* saved : {"saved", "saved again"}) {
            // A save keeps what it wrote: saving the same texts again writes the same.
            savePath_ = folder_.filePath(saved).toStdString();
            Activate(Control_Panel);
            QTest::keyClick(Control_Panel->Handle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            const QString file = QString(saved) + ".orvane";
            QCOMPARE(QFileInfo(QString::fromStdString(suggested_)).fileName(),
                     saved == std::string("saved") ? suggested : QString("saved.orvane"));
            QCOMPARE(Control_Panel->StatusLine->Caption(), "Saved " + file.toStdString() + ".");
            const TSurfaceFile read = ReadSurfaceFile(folder_.filePath(file).toStdString());
            QCOMPARE(read.Error, std::string());
            QCOMPARE(QString::fromStdString(read.Name), nameWritten);
            const TPanelTexts texts = WithGiven(TPanelTexts{}, read.Texts);
            const TPanelTexts shown = Control_Panel->PanelTexts();
            for (const TPanelField& field : kPanelFields)
                QCOMPARE(texts.*field.Text, shown.*field.Text);
        }
        QCOMPARE(dialogsAsked_, 3);
    }
};

QTEST_MAIN(SurfaceCommandsTest)
#include "surface_commands_test.moc"
