#pragma once
// The program started for the commands of its menus, with its file dialogs and its
// warning box answered by the test: a dialog answers savePath_ and notes where it
// started, a warning is recorded. A test class derives from it; Qt Test finds the
// fixture's initTestCase, cleanupTestCase and init in the base class and runs them
// around the derived class's own test functions.

#include "support/program_fixture.h"

#include "panel/panel_texts.h"
#include "platform/seams.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <string>
#include <vector>

class DialogsFixture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartAnswered(); }
    void cleanupTestCase() { StopAnswering(); }
    void init() { ForgetAnswers(); }

protected:
    ProgramFixture program_;
    QTemporaryDir folder_;
    std::string savePath_;   // what the file dialog answers
    std::string suggested_;  // where the last save dialog started
    int dialogsAsked_ = 0;
    std::vector<std::string> warnings_;
    // The dialogs and the warning box as this test answers them.
    std::optional<TSeamsScope> dialogs_;

    void Activate(TForm* form)
    {
        form->Handle()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->Handle()));
    }

    // The file dialog answers folder_/name from now on, and that file holds contents;
    // false when it cannot be written.
    bool AnswerWithFile(const QString& name, const QByteArray& contents)
    {
        savePath_ = folder_.filePath(name).toStdString();
        QFile file(folder_.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }

    // Replaces the text of a control as a user does: click it, select all, type.
    static void TypeInto(QWidget* widget, const QString& text)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget, text);
    }

    // initTestCase: the program on the screen, its dialogs answered, a picture drawn.
    void StartAnswered()
    {
        QVERIFY(program_.StartShown());
        QVERIFY(folder_.isValid());
        dialogs_.emplace(TSeams{
            .ShowWarning = [this](const std::string& text) { warnings_.push_back(text); },
            .AskSaveFileName =
                [this](const std::string&, const std::string& suggested, const std::vector<std::string>&) {
                    ++dialogsAsked_;
                    suggested_ = suggested;
                    return savePath_;
                },
            .AskOpenFileName =
                [this](const std::string&, const std::vector<std::string>&) {
                    ++dialogsAsked_;
                    return savePath_;
                },
        });
        program_.CountRepaints();
        Control_Panel->Plocha(nullptr);  // a picture worth saving
    }

    // cleanupTestCase: the dialogs go back to the watchdog's before the program.
    void StopAnswering() { dialogs_.reset(); }

    // init: each test starts from the panel's default texts, with nothing asked,
    // warned or recorded.
    void ForgetAnswers()
    {
        Control_Panel->SetPanelTexts(TPanelTexts{});
        dialogsAsked_ = 0;
        warnings_.clear();
        program_.ForgetRecords();
    }
};
