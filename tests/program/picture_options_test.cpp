// The Picture Options window and the program's picture options, through real
// clicks and keys: the styles fill the rows, OK applies them and draws, a value
// out of range is refused naming the range, the options go into surface files
// and come out of them, and with the window's size the picture follows the view
// window sharp.

#include "support/dialogs_fixture.h"
#include "support/menu_input.h"

#include "panel/picture_option_texts.h"
#include "panel/surface_file.h"
#include "program/Graph3d.h"

#include <QComboBox>
#include <QtTest>

#include <algorithm>

class PictureOptionsTest : public DialogsFixture {
    Q_OBJECT

    TPictureOptionsForm& Window() { return *Control_Panel->PictureOptions; }
    const TPictureOptions& Picture() { return Control_Panel->RenderState().Picture; }
    int FrameSide() { return Draw3D->Frame().Width(); }

    void OpenWindow()
    {
        ClickMenuItem("&View", "Picture &Options...");
        QTRY_VERIFY(Window().Visible());
    }

    static void Click(TButton* button) { QTest::mouseClick(button->Handle(), Qt::LeftButton); }

    // Chooses text in row as a user does: typed into an editable row, picked with
    // the keys from a list.
    void Choose(int row, const QString& text)
    {
        auto* box = static_cast<QComboBox*>(Window().Rows[row]->Handle());
        box->setFocus();
        if (box->isEditable()) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
            return;
        }
        const int index = box->findText(text);
        QVERIFY(index >= 0);
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), text);
    }

    // The row of key, in the window's order.
    static int Row(const std::string& key)
    {
        const auto keys = EveryPictureOptionText({});
        return static_cast<int>(std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; }) -
                                keys.begin());
    }

private slots:
    // Each test starts from the picture as always, the window closed.
    void cleanup()
    {
        Window().Hide();
        Control_Panel->SetPicture({});
        Control_Panel->Plocha(nullptr);
    }

    void clearFillsTheRowsAndOkDrawsWithIt()
    {
        OpenWindow();
        Click(Window().ClearButton);
        QVERIFY(IsDefaultPicture(Picture()));  // nothing applied before OK
        program_.repaints = 0;
        Click(Window().OkButton);
        QCOMPARE(Picture(), PictureOfStyle(TPictureStyle::Clear, true));
        QVERIFY(!Window().Visible());
        QCOMPARE(program_.repaints, 1);
        QCOMPARE(FrameSide(), std::min(Draw3D->ClientWidth(), Draw3D->ClientHeight()));
        QCOMPARE(Draw3D->Frame().Height(), FrameSide());

        // Opened again it shows what the picture follows; As specified brings all back.
        OpenWindow();
        QCOMPARE(Window().Rows[Row("size")]->Text(), std::string("window"));
        Click(Window().AsSpecifiedButton);
        Click(Window().OkButton);
        QVERIFY(IsDefaultPicture(Picture()));
        QCOMPARE(FrameSide(), 600);
    }

    void rowsChosenByHandApply()
    {
        OpenWindow();
        Choose(Row("edges"), "clip");
        Choose(Row("axes"), "box");
        Choose(Row("grid"), "400x100");
        Choose(Row("size"), "900");
        Click(Window().OkButton);
        TPictureOptions expected;
        expected.ClipEdges = true;
        expected.Axes = TAxesShown::Box;
        expected.GridR = 400;
        expected.GridS = 100;
        expected.Size = 900;
        QCOMPARE(Picture(), expected);
        QCOMPARE(FrameSide(), 900);
    }

    void valuesOutOfRangeAreRefusedNamingTheRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("size too small")
            << "size"
            << "100"
            << "Size takes a whole number of pixels from 300 to 4800, or window, not \"100\".";
        QTest::newRow("grid of no steps")
            << "grid"
            << "0x20"
            << "Grid takes RxS, facets along r and along s, at least 1x1 and at most 4000000 facets, not \"0x20\".";
        QTest::newRow("one colour") << "colours"
                                    << "#ff0000"
                                    << "Side colours takes two colours #rrggbb,#rrggbb (front, back), not \"#ff0000\".";
    }

    void valuesOutOfRangeAreRefusedNamingTheRange()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        OpenWindow();
        Choose(Row("edges"), "clip");
        Choose(Row(key.toStdString()), typed);
        program_.repaints = 0;
        Click(Window().OkButton);
        QCOMPARE(warnings_.size(), size_t{1});
        QCOMPARE(QString::fromStdString(warnings_.front()), warning);
        QVERIFY(IsDefaultPicture(Picture()));  // nothing applied, the edges neither
        QVERIFY(Window().Visible());
        QCOMPARE(program_.repaints, 0);
    }

    void cancelAppliesNothing()
    {
        OpenWindow();
        Choose(Row("two-sided"), "on");
        Click(Window().CancelButton);
        QVERIFY(!Window().Visible());
        QVERIFY(IsDefaultPicture(Picture()));
    }

    // Save Surface As keeps the options that are on; Open sets the file's, every
    // other one off.
    void surfaceFilesKeepTheOptions()
    {
        TPictureOptions picture;
        picture.TwoSided = true;
        picture.Smooth = 2;
        Control_Panel->SetPicture(picture);
        savePath_ = folder_.filePath("kept.orvane").toStdString();
        ClickMenuItem("&File", "Save Sur&face As...");
        const TSurfaceFile saved = ReadSurfaceFile(savePath_);
        QCOMPARE(saved.Error, std::string());
        QCOMPARE(saved.Picture, picture);

        QVERIFY(AnswerWithFile("opened.orvane", "x = r\naxes = triad\nsize = 1200\n"));
        Activate(Control_Panel);
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        TPictureOptions opened;
        opened.Axes = TAxesShown::Triad;
        opened.Size = 1200;
        QCOMPARE(Picture(), opened);
        QCOMPARE(FrameSide(), 1200);

        // A file without options draws the picture as always again.
        QVERIFY(AnswerWithFile("plain.orvane", "x = r\n"));
        QTest::keyClick(Control_Panel->Handle(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(IsDefaultPicture(Picture()));
        QCOMPARE(FrameSide(), 600);
    }

    // The hand works in the picture as shown: a drag pans the world window by as
    // much on a 1200-pixel picture (shown at half scale) as on the 600-pixel one.
    void aDragPansAlikeAtAnySize()
    {
        TPictureOptions picture;
        picture.Size = 1200;
        Control_Panel->SetPicture(picture);
        Control_Panel->Plocha(nullptr);
        QWidget* image = Draw3D->Image->Handle();
        QTest::mousePress(image, Qt::LeftButton, Qt::ControlModifier, {300, 300});
        QTest::mouseMove(image, {330, 255});
        QCoreApplication::processEvents();
        QTest::mouseRelease(image, Qt::LeftButton, Qt::ControlModifier, {330, 255});
        const TPanelTexts texts = Control_Panel->PanelTexts();
        QCOMPARE(texts.X1, std::string("-11"));  // as view_navigation_test finds at 600
        QCOMPARE(texts.X2, std::string("9"));
        QCOMPARE(texts.Y1, std::string("-11.5"));
    }

    // With the window's size, enlarging the view window draws the picture at its
    // new size; without, the frame buffer keeps its 600 x 600.
    void theWindowsSizeFollowsTheViewWindow()
    {
        const int width = Draw3D->ClientWidth();
        const int height = Draw3D->ClientHeight();
        Draw3D->SetClientWidth(width + 100);
        Draw3D->SetClientHeight(height + 60);
        QTRY_COMPARE(Draw3D->ClientHeight(), height + 60);
        QCOMPARE(FrameSide(), 600);

        TPictureOptions picture;
        picture.WindowSize = true;
        Control_Panel->SetPicture(picture);
        Control_Panel->Plocha(nullptr);
        QCOMPARE(FrameSide(), std::min(width + 100, height + 60));
        program_.repaints = 0;
        Draw3D->SetClientHeight(height + 160);
        QTRY_COMPARE(FrameSide(), std::min(width + 100, height + 160));
        QCOMPARE(Draw3D->Frame().Height(), FrameSide());
        QVERIFY(program_.repaints >= 1);

        Draw3D->SetClientWidth(width);
        Draw3D->SetClientHeight(height);
        QTRY_COMPARE(FrameSide(), std::min(width, height));
    }
};

QTEST_MAIN(PictureOptionsTest)
#include "picture_options_test.moc"
