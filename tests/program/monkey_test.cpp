// A seeded random user of the whole program: clicks on every control, arrow keys,
// texts typed or pasted (hostile ones among them), Enter, Tab, Esc, Start, the
// menus (never Quit) and hostile surface files opened, the picture's context menu
// and the mouse on the picture. The dialogs are answered through the seams and
// the animation's pause is instant. It fails on any action whose handlers use
// 1 s or more of processor time, and on resident memory that grows by 5 MB or more after the
// warm-up; the sanitizer build adds every report of AddressSanitizer,
// UndefinedBehaviorSanitizer and LeakSanitizer.
//
// Replay: monkey_test [--seed N] [--actions N] [Qt Test options], or the
// environment's ORVANE_MONKEY_SEED and ORVANE_MONKEY_ACTIONS (the command line
// wins). The log starts with the seed; a failure lists the actions before it.

#include "support/program_fixture.h"
#include "support/random_panel_text.h"
#include "support/resident_memory.h"
#include "support/widget_input.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

unsigned long long gSeed = 1;
unsigned long long gActions = 2000;
// The longest an action's handlers may run; the sanitizers' checks make every
// handler several times slower, so their build allows five times as long.
constexpr auto kHandlerLimit = std::chrono::milliseconds(kFreedMemoryQuarantined ? 5000 : 1000);
// What a long run allows an action on a loaded machine, beyond Qt Test's five minutes.
constexpr qint64 kTimeoutPerActionMs = 250;
// The log tells the resident memory every this many actions.
constexpr long kReportEvery = 1000;
// How many of the last actions a failure lists.
constexpr std::size_t kActionsRemembered = 30;
// Typed texts longer than this are pasted: a user pastes what is long.
constexpr std::size_t kLongestTyped = 40;

// The processor time this process has used: what the handlers cost, however loaded
// the machine is with other work. All of its threads count, for a render runs on a
// worker beside the user-interface thread while the handler waits for it.
std::chrono::nanoseconds ProcessTime()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

bool ReadCount(const char* text, unsigned long long& value)
{
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return text && end != text && *end == '\0';
}

void WriteFile(const QString& path, const std::string& bytes)
{
    std::ofstream file(path.toStdString(), std::ios::binary);
    file << bytes;
}

QString FromBytes(const std::string& bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;
    QTemporaryDir folder_;
    std::optional<TSeamsScope> seams_;
    std::mt19937 random_;
    std::optional<TRandomPanelText> texts_;
    std::deque<std::string> lastActions_;
    std::vector<QString> openPaths_;
    QString nextOpenPath_;
    long faults_ = 0;
    long warnings_ = 0;
    long pauses_ = 0;
    long dialogs_ = 0;

    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    QPoint PointIn(const QWidget* widget)
    {
        return QPoint(int(Pick(std::size_t(std::max(1, widget->width())))),
                      int(Pick(std::size_t(std::max(1, widget->height())))));
    }

    // Every control of the panel a user can click, Exit_Button aside (it ends the program).
    std::vector<TControl*> Controls() const
    {
        const TControl_Panel* p = Control_Panel;
        return {p->Start_Button,  p->StaticText10, p->StaticText14, p->StaticText15, p->StaticText16, p->EditX1,
                p->EditX2,        p->EditY1,       p->EditY2,       p->StaticText1,  p->EditR1,       p->EditR2,
                p->EditS1,        p->EditS2,       p->StaticText2,  p->StaticText3,  p->StaticText4,  p->EditRovX,
                p->EditRovY,      p->EditRovZ,     p->StaticText5,  p->StaticText6,  p->StaticText7,  p->StaticText8,
                p->StaticText9,   p->EditD,        p->StaticText11, p->StaticText12, p->StaticText13, p->EditAlfaLight,
                p->EditBetaLight, p->SpinEditAlfa, p->SpinEditBeta, p->StatusLine};
    }

    // The panel's inputs with the kind of text each takes.
    std::vector<std::pair<TControl*, TPanelTextKind>> Inputs() const
    {
        const TControl_Panel* p = Control_Panel;
        return {{p->EditX1, TPanelTextKind::Window},       {p->EditX2, TPanelTextKind::Window},
                {p->EditY1, TPanelTextKind::Window},       {p->EditY2, TPanelTextKind::Window},
                {p->EditR1, TPanelTextKind::Range},        {p->EditR2, TPanelTextKind::Range},
                {p->EditS1, TPanelTextKind::Range},        {p->EditS2, TPanelTextKind::Range},
                {p->EditRovX, TPanelTextKind::Formula},    {p->EditRovY, TPanelTextKind::Formula},
                {p->EditRovZ, TPanelTextKind::Formula},    {p->EditD, TPanelTextKind::Distance},
                {p->EditAlfaLight, TPanelTextKind::Light}, {p->EditBetaLight, TPanelTextKind::Light},
                {p->SpinEditAlfa, TPanelTextKind::Angle},  {p->SpinEditBeta, TPanelTextKind::Angle}};
    }

    // The menu bar's items, Quit left out, and the picture's context menu.
    std::vector<QAction*> MenuItems() const
    {
        std::vector<QAction*> items;
        for (QMenu* menu : Control_Panel->Handle()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->menu() && action->text() != "&Quit")
                    items.push_back(action);
        for (QMenu* menu : Draw3D->Handle()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->menu())
                    items.push_back(action);
        return items;
    }

    QAction* MenuItem(const QString& text) const
    {
        for (QAction* action : MenuItems())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // The surface files a stranger sends: each read the same way every time but the
    // random one, which is written anew before each open.
    void WriteHostileFiles()
    {
        const QString at = folder_.path() + "/";
        const std::string valid = "name = Fine\nx = sin(r)\ny = cos(r)\nz = s\n";
        WriteFile(at + "cr.orvane", "name = CR\rx = sin(r)\ry = cos(s)\rz = r\r");
        WriteFile(at + "crlf.orvane", "name = CRLF\r\nx = r\r\ny = s\r\nz = r*s\r\n");
        WriteFile(at + "nul.orvane", std::string("x = si\0n(r)\n", 12));
        WriteFile(at + "utf8.orvane", "name = \xFF\xFE\xC3(\nx = r\n");
        WriteFile(at + "quote.orvane", "x = sin(r)\"\n");
        WriteFile(at + "escape.orvane", "\x1b]0;TITLE\x07 = 1\nname = \x1b[31mred\n");
        WriteFile(at + "longkey.orvane", std::string(100000, 'k') + " = 1\n");
        WriteFile(at + "big.orvane", valid + std::string(2 * 1024 * 1024, '#'));
        WriteFile(at + "manylines.orvane", std::string(1024 * 1024 - 1, '\n'));
        WriteFile(at + "empty.orvane", "");
        WriteFile(at + "valid.orvane", valid);
        WriteFile(at + "huge.orvane", "x = 1e5000\nx1 = 1e39\ndist = -1e400\nalfa = 99999999999\n");
        QDir(folder_.path()).mkdir("directory.orvane");
        QVERIFY(mkfifo((at + "fifo.orvane").toLocal8Bit().constData(), 0600) == 0);
        openPaths_ = {at + "cr.orvane",
                      at + "crlf.orvane",
                      at + "nul.orvane",
                      at + "utf8.orvane",
                      at + "quote.orvane",
                      at + "escape.orvane",
                      at + "longkey.orvane",
                      at + "big.orvane",
                      at + "empty.orvane",
                      at + "valid.orvane",
                      at + "huge.orvane",
                      at + "directory.orvane",
                      at + "fifo.orvane",
                      at + "missing.orvane",
                      at + "manylines.orvane",
                      "/dev/zero",
                      "",  // cancel
                      at + "random.orvane",
                      at + "random.orvane",
                      at + "random.orvane"};
    }

    void WriteRandomSurfaceFile()
    {
        std::string file = "name = Random " + std::to_string(Pick(1000)) + "\n";
        for (const TPanelField& field : kPanelFields)
            if (Chance(0.6))
                file += std::string(field.Key) + " = " + texts_->Text(PanelTextKindOf(field.Key), 0.05) + "\n";
        WriteFile(folder_.path() + "/random.orvane", file);
    }

    std::string SavePath(const std::string& suggested)
    {
        switch (Pick(4)) {
        case 0:
            return "";  // cancel
        case 1:
            // A directory, inside the folder: the ending a save adds to it keeps the file there.
            QDir(folder_.path()).mkpath("directory");
            return folder_.path().toStdString() + "/directory";
        case 2:
            return folder_.path().toStdString() + "/missing/" + suggested;
        default:
            return folder_.path().toStdString() + "/" + suggested;
        }
    }

    void Remember(std::string action)
    {
        if (std::getenv("ORVANE_MONKEY_VERBOSE"))
            qInfo("%s", action.c_str());
        lastActions_.push_back(std::move(action));
        if (lastActions_.size() > kActionsRemembered)
            lastActions_.pop_front();
    }

    // Types text into the widget as a user does: clicked, all selected, then typed
    // (pasted when long or beyond the keys of a keyboard).
    void TypeInto(QWidget* widget, const std::string& text)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        const bool typeable = std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
        if (!typeable || text.size() > kLongestTyped || Chance(0.2)) {
            QApplication::clipboard()->setText(FromBytes(text));
            QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(widget, FromBytes(text));
        }
    }

    QWidget* Focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : Control_Panel->Handle();
    }

    // Closes the help windows now and then, as a user does.
    void CloseDocumentWindows()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && qobject_cast<QDialog*>(widget))
                widget->close();
    }

    // One random action; its description goes to the log of the last actions.
    void Act(long index)
    {
        const std::string at = "#" + std::to_string(index) + " ";
        const std::size_t kind = Pick(100);
        if (kind < 18) {
            const std::vector<TControl*> controls = Controls();
            const std::size_t which = Pick(controls.size());
            QWidget* widget = controls[which]->Handle();
            const QPoint point = PointIn(widget);
            Remember(at + "click control " + std::to_string(which) + " at " + std::to_string(point.x()) + "," +
                     std::to_string(point.y()));
            QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        } else if (kind < 30) {
            static const Qt::Key kKeys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = kKeys[Pick(std::size(kKeys))];
            Remember(at + "key " + std::to_string(key));
            QTest::keyClick(Focused(), key, Chance(0.2) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (kind < 52) {
            const auto inputs = Inputs();
            const std::size_t which = Pick(inputs.size());
            const std::string text = texts_->Text(inputs[which].second, 0.25);
            Remember(at + "type into input " + std::to_string(which) + " " + std::to_string(text.size()) +
                     " bytes: " + FromBytes(text.substr(0, 60)).toStdString());
            TypeInto(inputs[which].first->Handle(), text);
        } else if (kind < 62) {
            Remember(at + "Enter");
            QTest::keyClick(Focused(), Chance(0.5) ? Qt::Key_Return : Qt::Key_Enter);
        } else if (kind < 68) {
            Remember(at + "Tab");
            QTest::keyClick(Focused(), Chance(0.7) ? Qt::Key_Tab : Qt::Key_Backtab);
        } else if (kind < 72) {
            Remember(at + "Start");
            QTest::mouseClick(Control_Panel->Start_Button->Handle(), Qt::LeftButton);
        } else if (kind < 74) {
            Remember(at + "Esc");
            QTest::keyClick(Focused(), Qt::Key_Escape);
        } else if (kind < 83) {
            const std::vector<QAction*> items = MenuItems();
            QAction* item = items[Pick(items.size())];
            nextOpenPath_ = openPaths_[Pick(openPaths_.size())];
            if (nextOpenPath_.endsWith("random.orvane"))
                WriteRandomSurfaceFile();
            Remember(at + "menu " + item->text().toStdString() + " (an open gets " + nextOpenPath_.toStdString() + ")");
            item->trigger();
        } else if (kind < 91) {
            nextOpenPath_ = openPaths_[Pick(openPaths_.size())];
            if (nextOpenPath_.endsWith("random.orvane"))
                WriteRandomSurfaceFile();
            Remember(at + "open surface " + nextOpenPath_.toStdString());
            MenuItem("&Open Surface...")->trigger();
        } else if (kind < 98) {
            QWidget* image = Draw3D->Image->Handle();
            const QPoint from = PointIn(image);
            const QPoint to = PointIn(image);
            const Qt::MouseButton button = Chance(0.8) ? Qt::LeftButton : Qt::RightButton;
            Remember(at + "drag on the picture");
            if (button == Qt::RightButton) {
                QContextMenuEvent rightClick(QContextMenuEvent::Mouse, from, image->mapToGlobal(from));
                QApplication::sendEvent(image, &rightClick);
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
            } else {
                QTest::mousePress(image, button, {}, from);
                QTest::mouseMove(image, to);
                QTest::mouseRelease(image, button, {}, to);
            }
        } else {
            Remember(at + "close the help windows");
            CloseDocumentWindows();
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void FailWith(const std::string& what)
    {
        std::string log;
        for (const std::string& action : lastActions_)
            log += "  " + action + "\n";
        const std::string message = what + " (seed " + std::to_string(gSeed) + "); the last actions:\n" + log;
        QFAIL(message.c_str());
    }

private slots:
    void initTestCase()
    {
        qInfo("monkey: seed %llu, %llu actions", gSeed, gActions);
        QVERIFY(program_.StartShown());
        QVERIFY(folder_.isValid());
        WriteHostileFiles();
        random_.seed(static_cast<std::mt19937::result_type>(gSeed));
        texts_.emplace(random_);
        // Counted only: a list of each would grow with the run and hide a leak.
        seams_.emplace(TSeams{
            .ShowFault = [this](const std::string&, const std::string&) { ++faults_; },
            .ShowWarning = [this](const std::string&) { ++warnings_; },
            .AskSaveFileName =
                [this](const std::string&, const std::string& suggested, const std::vector<std::string>&) {
                    ++dialogs_;
                    return SavePath(suggested);
                },
            .AskOpenFileName =
                [this](const std::string&, const std::vector<std::string>&) {
                    ++dialogs_;
                    return nextOpenPath_.toStdString();
                },
            .Sleep = [this](std::uint32_t) { ++pauses_; },
            .AskText = [this](const std::string&, const std::string&) -> std::optional<std::string> {
                ++dialogs_;
                // The mesh grid: the render's own, small ones, refused ones, or cancel.
                static const char* const kGrids[] = {"", "8x4", "0x3", "x", "99999999x99999999", "12 x 6"};
                const std::size_t pick = random_() % (std::size(kGrids) + 1);
                if (pick == std::size(kGrids))
                    return std::nullopt;
                return std::string(kGrids[pick]);
            },
        });
    }

    void cleanupTestCase()
    {
        CloseDocumentWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seams_.reset();
    }

    void randomUserLeavesTheProgramWhole()
    {
        // Every control clicked once first, then every menu item, then the random user.
        long index = 0;
        for (TControl* control : Controls()) {
            Remember("click control " + control->Handle()->objectName().toStdString());
            QTest::mouseClick(control->Handle(), Qt::LeftButton);
            ++index;
        }
        QVERIFY(MenuItem("&Open Surface..."));
        const long warmUp = long(std::min<unsigned long long>(gActions / 2, 1000));
        std::int64_t afterWarmUp = ResidentBytes();
        std::chrono::nanoseconds longest{};
        std::string longestAction;
        // Told, not checked: the wall time also counts what else the machine runs.
        std::chrono::nanoseconds longestWall{};
        std::string longestWallAction;
        const auto started = std::chrono::steady_clock::now();
        for (long action = 0; action < long(gActions); ++action, ++index) {
            const auto before = ProcessTime();
            const auto wallBefore = std::chrono::steady_clock::now();
            Act(index);
            if (QTest::currentTestFailed())
                return FailWith("a check failed");
            const auto took = ProcessTime() - before;
            const auto wallTook = std::chrono::steady_clock::now() - wallBefore;
            if (took > longest) {
                longest = took;
                longestAction = lastActions_.back();
            }
            if (wallTook > longestWall) {
                longestWall = wallTook;
                longestWallAction = lastActions_.back();
            }
            if (took >= kHandlerLimit)
                return FailWith("an action's handlers used the processor for " +
                                std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                                " ms");
            if (action + 1 == warmUp)
                afterWarmUp = ResidentBytes();
            if ((action + 1) % kReportEvery == 0)
                qInfo("monkey: %ld actions, resident memory %.2f MB", action + 1, ResidentBytes() / 1048576.0);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::int64_t atEnd = ResidentBytes();
        qInfo("monkey: %llu actions in %.1f s (seed %llu): %ld faults, %ld warnings, %ld dialogs, %ld pauses skipped",
              gActions, seconds, gSeed, faults_, warnings_, dialogs_, pauses_);
        qInfo("monkey: longest action %.0f ms of processor time: %s", longest.count() / 1e6, longestAction.c_str());
        qInfo("monkey: longest action %.0f ms of wall time: %s", longestWall.count() / 1e6, longestWallAction.c_str());
        qInfo("monkey: resident memory after %ld actions of warm-up %.2f MB, at the end %.2f MB, growth %.2f MB",
              warmUp, afterWarmUp / 1048576.0, atEnd / 1048576.0, (atEnd - afterWarmUp) / 1048576.0);
        QVERIFY(program_.unexpectedBoxes.empty());
        if (kFreedMemoryQuarantined)
            qInfo("monkey: AddressSanitizer holds freed memory back; LeakSanitizer checks at exit");
        else
            QVERIFY2(atEnd - afterWarmUp < kFlatGrowthBytes, "the memory grew by 5 MB or more after the warm-up");
    }
};

// The seed and the count from the command line or the environment; the rest goes to Qt Test.
int main(int argc, char** argv)
{
    if (const char* seed = std::getenv("ORVANE_MONKEY_SEED"))
        ReadCount(seed, gSeed);
    if (const char* actions = std::getenv("ORVANE_MONKEY_ACTIONS"))
        ReadCount(actions, gActions);
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--seed" || option == "--actions") && i + 1 < argc) {
            if (!ReadCount(argv[++i], option == "--seed" ? gSeed : gActions)) {
                std::fprintf(stderr, "monkey_test: %s takes a whole number\n", option.c_str());
                return 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    // Qt Test ends a test function after five minutes; a long run takes longer.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000 + qint64(gActions) * kTimeoutPerActionMs));
    int restCount = int(rest.size());
    QApplication application(restCount, rest.data());
    MonkeyTest test;
    return QTest::qExec(&test, restCount, rest.data());
}

#include "monkey_test.moc"
