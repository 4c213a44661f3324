// Hostile texts in every field of the panel, through the real widgets. Whatever
// is typed, the program survives and says what its rules say: a malformed number
// reads by TextToReal's rules and is not reported, a value too large for its
// field is a fault in the message box, a formula error is told in the status
// line. The next render with the default texts gives the default picture again.

#include "support/program_fixture.h"
#include "support/render_test_support.h"
#include "support/widget_input.h"

#include <QtTest>

#include <functional>
#include <string>
#include <vector>

namespace {

const QString kOverflow = "Floating point overflow.";
const QString kMalformed = "Chybný zápis vzorce (malformed formula)";
const QString kTooLong = "Příliš dlouhý vzorec (formula too long)";
// The status line after an overflow ended the render or Start.
const QString kOverflowEndedRender = "Floating point overflow ended the render: the picture shown is from before it.";
const QString kOverflowEndedStart =
    "Floating point overflow ended Start: the picture shown is the last frame before it.";

// The same, with where the fault happened ("" unknown) after "ended the render".
QString OverflowEnded(const QString& ended, const QString& where)
{
    return ended.left(ended.indexOf(':')) + (where.isEmpty() ? "" : " " + where) + ended.mid(ended.indexOf(':'));
}

// The status line for a formula that cannot be read: its error explained, and no point.
QString UnreadableFormulaStatus(TEdit* formulaEdit, const QString& explainedError)
{
    const TControl_Panel* p = Control_Panel;
    const char coordinate = formulaEdit == p->EditRovX ? 'x' : formulaEdit == p->EditRovY ? 'y' : 'z';
    return QString("%1(r,s): %2").arg(coordinate).arg(explainedError);
}

enum class FieldKind {
    WindowLimit,  // EditX1, EditX2, EditY1: a six-byte limit, and SetY2 reads it as a double
    Limit,        // EditR1 .. EditS2: a six-byte limit
    Real,         // EditD and the light angles: a double
    Formula,      // EditRovX, EditRovY, EditRovZ
};

struct THostileText {
    const char* Name;
    QString Text;
    // What a number field makes of it: 0 (malformed), 1e39, beyond the double's range,
    // beyond the six-byte and the double's range (an infinity), or beyond the extended
    // range while TextToReal scales.
    enum { Malformed, FitsADouble, BeyondDouble } Number;
    // The formula engine's error text for it, "" when it evaluates, or a fault.
    QString FormulaError;
    bool FormulaFaults = false;
};

std::vector<THostileText> HostileTexts()
{
    return {
        {"empty", "", THostileText::Malformed, ""},
        {"blanks", "   ", THostileText::Malformed, kMalformed},
        {"minus", "-", THostileText::Malformed, ""},
        {"1e39", "1e39", THostileText::FitsADouble, kMalformed},
        {"1e400", "1e400", THostileText::BeyondDouble, kMalformed},
        {"1e5000", "1e5000", THostileText::BeyondDouble, kMalformed},
        {"-1e5000", "-1e5000", THostileText::BeyondDouble, kMalformed},
        {"nan", "nan", THostileText::Malformed, kMalformed},
        {"inf", "inf", THostileText::Malformed, kMalformed},
        // 10^9999 leaves the extended range, in a number field and as a formula's literal.
        {"10000 digits", "1" + QString(9999, '0'), THostileText::BeyondDouble, "", true},
        {"10000-character formula", QString("r+").repeated(4999) + "r+r", THostileText::Malformed, kTooLong},
        {"Cyrillic", QString::fromUtf8("синус(r)"), THostileText::Malformed, kMalformed},
        {"emoji", QString::fromUtf8("\xF0\x9F\x98\x80"), THostileText::Malformed, kMalformed},
        // One character the engine does not know is a blank entry, as 'B' is.
        {"NUL", QString(QChar(0)), THostileText::Malformed, ""},
        {"open parenthesis", "((r", THostileText::Malformed, kMalformed},
        {"close parenthesis", "r)", THostileText::Malformed, kMalformed},
    };
}

// Texts for which Start runs too, in one limit and one formula.
bool AlsoStarts(const THostileText& text)
{
    for (const char* name : {"empty", "1e5000", "nan", "10000 digits", "10000-character formula", "NUL"})
        if (std::string(text.Name) == name)
            return true;
    return false;
}

// Integers, or nearly, typed into a spin edit, and its text after one step up: the
// value is the whole text as a 32-bit integer (anything else is 0), and the step
// brings it into 0 to 90.
const struct {
    const char* Text;
    const char* AfterStep;
} kSpinIntegers[] = {
    {"2.5", "5"}, {"-2147483648", "0"}, {"2147483647", "90"}, {"99999999999", "5"}, {"120", "90"},
};

}  // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private:
    ProgramFixture program_;
    Pixels defaultPicture_;
    std::vector<std::pair<TEdit*, QString>> defaultTexts_;

    static TSpinEdit* Alfa() { return Control_Panel->SpinEditAlfa; }

    // A click on a button of the horizontal angle's spin edit: the focus moves
    // there first (the edit left runs its OnExit), then the step renders.
    static void ClickAlfa(QStyle::SubControl button)
    {
        QTest::mouseClick(Alfa()->Handle(), Qt::LeftButton, {}, SpinButtonCentre(Alfa(), button));
    }

    static void ClickInto(TEdit* edit)
    {
        QWidget* line = LineOf(edit);
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, line->height() / 2));
        QCOMPARE(QApplication::focusWidget(), line);
    }

    QStringList TakeFaultMessages()
    {
        QStringList messages;
        for (const std::string& message : program_.faultMessages)
            messages << QString::fromStdString(message);
        program_.faultMessages.clear();
        return messages;
    }

    static QString Status() { return QString::fromStdString(Control_Panel->StatusLine->Caption()); }

    QString DefaultTextOf(TEdit* edit) const
    {
        for (const auto& [defaultEdit, text] : defaultTexts_)
            if (defaultEdit == edit)
                return text;
        return {};
    }

    // The default texts back in place and one more render at the default angle:
    // it must give the picture a render at the defaults gave at the start.
    void ExpectTheDefaultPictureAfter(const std::function<void()>& restoreTexts)
    {
        restoreTexts();
        ClickAlfa(QStyle::SC_SpinBoxDown);
        QCOMPARE(Alfa()->Text(), std::string("30"));
        QCOMPARE(TakeFaultMessages(), QStringList());
        QCOMPARE(Status(), QString());
        QVERIFY(PixelsOf(Draw3D->Frame()) == defaultPicture_);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(program_.StartShown());
        ClickAlfa(QStyle::SC_SpinBoxUp);
        ClickAlfa(QStyle::SC_SpinBoxDown);
        QCOMPARE(Alfa()->Text(), std::string("30"));
        QVERIFY(program_.faultMessages.empty());
        defaultPicture_ = PixelsOf(Draw3D->Frame());
        TControl_Panel* p = Control_Panel;
        for (TEdit* edit : {p->EditX1, p->EditX2, p->EditY1, p->EditR1, p->EditR2, p->EditS1, p->EditS2, p->EditRovX,
                            p->EditRovY, p->EditRovZ, p->EditD, p->EditAlfaLight, p->EditBetaLight})
            defaultTexts_.emplace_back(edit, LineOf(edit)->text());
    }

    // A row that failed half-way leaves the panel as it found it for the next one.
    void cleanup()
    {
        for (const auto& [edit, text] : defaultTexts_)
            LineOf(edit)->setText(text);
        Control_Panel->SetY2(nullptr);
        Alfa()->SetText("30");
        program_.faultMessages.clear();
    }

    void hostileTextInAnEdit_data()
    {
        QTest::addColumn<TEdit*>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("faults");  // the message boxes of the step, in order
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("startStatus");  // after Start, when it faults

        TControl_Panel* p = Control_Panel;
        const struct {
            const char* Name;
            TEdit* Edit;
            FieldKind Kind;
        } fields[] = {
            {"EditX1", p->EditX1, FieldKind::WindowLimit},
            {"EditX2", p->EditX2, FieldKind::WindowLimit},
            {"EditY1", p->EditY1, FieldKind::WindowLimit},
            {"EditR1", p->EditR1, FieldKind::Limit},
            {"EditR2", p->EditR2, FieldKind::Limit},
            {"EditS1", p->EditS1, FieldKind::Limit},
            {"EditS2", p->EditS2, FieldKind::Limit},
            {"EditRovX", p->EditRovX, FieldKind::Formula},
            {"EditRovY", p->EditRovY, FieldKind::Formula},
            {"EditRovZ", p->EditRovZ, FieldKind::Formula},
            {"EditD", p->EditD, FieldKind::Real},
            {"EditAlfaLight", p->EditAlfaLight, FieldKind::Real},
            {"EditBetaLight", p->EditBetaLight, FieldKind::Real},
        };
        for (const auto& field : fields) {
            for (const THostileText& hostile : HostileTexts()) {
                QStringList faults;
                QString status;
                QString where;  // where the render's fault happened, as the status line says it
                switch (field.Kind) {
                case FieldKind::WindowLimit:
                    // Leaving the edit runs SetY2 first, which reads it as a double.
                    if (hostile.Number == THostileText::BeyondDouble)
                        faults << kOverflow;
                    [[fallthrough]];
                case FieldKind::Limit:  // a six-byte real ends below 2^127
                    if (hostile.Number != THostileText::Malformed)
                        faults << kOverflow;
                    break;
                case FieldKind::Real:
                    if (hostile.Number == THostileText::BeyondDouble)
                        faults << kOverflow;
                    break;
                case FieldKind::Formula:
                    if (hostile.FormulaFaults) {
                        faults << kOverflow;
                        // The literal overflows at the first corner evaluated.
                        const char coordinate = field.Edit == p->EditRovX ? 'x' : field.Edit == p->EditRovY ? 'y' : 'z';
                        where = QString("while evaluating %1(r,s) at r = -3.14, s = 3.14").arg(coordinate);
                    } else if (!hostile.FormulaError.isEmpty()) {
                        status = UnreadableFormulaStatus(field.Edit, hostile.FormulaError);
                    } else if (std::string(hostile.Name) == "NUL") {
                        // Drawn as a blank entry, and named after the render.
                        status = UnreadableFormulaStatus(
                            field.Edit, "the character \"\\x00\" is none the formulas know and reads as 1e-20");
                    }
                    break;
                }
                // The render's own fault (the last one) ends it and the status line says so.
                if (!faults.isEmpty())
                    status = OverflowEnded(kOverflowEndedRender, where);
                const bool start = AlsoStarts(hostile) && (field.Edit == p->EditR2 || field.Edit == p->EditRovZ);
                QTest::addRow("%s %s", field.Name, hostile.Name) << field.Edit << hostile.Text << faults << status
                                                                 << start << OverflowEnded(kOverflowEndedStart, where);
            }
        }
    }

    void hostileTextInAnEdit()
    {
        QFETCH(TEdit*, edit);
        QFETCH(QString, text);
        QFETCH(QStringList, faults);
        QFETCH(QString, status);
        QFETCH(bool, start);
        QFETCH(QString, startStatus);

        ClickInto(edit);
        LineOf(edit)->setText(text);
        QCOMPARE(LineOf(edit)->text(), text);
        ClickAlfa(QStyle::SC_SpinBoxUp);
        QCOMPARE(Alfa()->Text(), std::string("35"));
        QCOMPARE(TakeFaultMessages(), faults);
        QCOMPARE(Status(), status);

        if (start) {
            QTest::mouseClick(Control_Panel->Start_Button->Handle(), Qt::LeftButton);
            // SetY2 ran when the edit was left; the animation reads the panel as the render did.
            QStringList renderFaults = faults;
            if (renderFaults.size() > 1)
                renderFaults.removeFirst();
            QCOMPARE(TakeFaultMessages(), renderFaults);
            QCOMPARE(Status(), faults.isEmpty() ? status : startStatus);
        }

        ExpectTheDefaultPictureAfter([&] {
            ClickInto(edit);
            LineOf(edit)->setText(DefaultTextOf(edit));
        });
        if (edit == Control_Panel->EditX1 || edit == Control_Panel->EditX2 || edit == Control_Panel->EditY1)
            QCOMPARE(Control_Panel->EditY2->Text(), std::string("10.00"));
    }

    // Letters and characters that name no variable are drawn as they read, without a
    // box, and named in the status line after the render.
    void strayLettersAreNamedAfterTheRender()
    {
        TEdit* z = Control_Panel->EditRovZ;
        ClickInto(z);
        LineOf(z)->setText("2*sin(s)+x*q+t+@");
        ClickAlfa(QStyle::SC_SpinBoxUp);
        QCOMPARE(TakeFaultMessages(), QStringList());
        QCOMPARE(Status(), QString("z(r,s): the letter \"x\" stands for no variable of the surface and reads as 0; "
                                   "z(r,s): the letter \"q\" names nothing the formulas know and reads as 1e-20; "
                                   "z(r,s): the character \"@\" is none the formulas know and reads as 1e-20"));
        ExpectTheDefaultPictureAfter([&] {
            ClickInto(z);
            LineOf(z)->setText(DefaultTextOf(z));
        });
    }

    // Limits whose steps are zero, negative, huge or tiny: the render and Start end
    // (the facet buffer's 50,001 records bound the sampling, Start stops when r does
    // not advance) and the status line says why.
    void limitsThatStallOrStretchTheSteps_data()
    {
        QTest::addColumn<QStringList>("limits");  // r1, r2, s1, s2
        QTest::addColumn<QString>("renderStatus");
        QTest::addColumn<QString>("startStatus");
        const QString bufferFull =
            "The facet buffer filled up (50,001 facets) because the steps of r or s do not "
            "advance (equal limits, r2 below r1 or steps too small); the picture shows the "
            "facets made so far.";
        const QString rStalled =
            "Start stopped after the first band: r does not advance from r1 towards r2 (r2 below "
            "r1, equal limits or a step too small).";
        QTest::newRow("equal r") << QStringList{"1", "1", "3.14", "6.28"} << bufferFull << rStalled;
        QTest::newRow("r2 below r1") << QStringList{"3.14", "-3.14", "3.14", "6.28"} << "" << rStalled;
        QTest::newRow("equal s") << QStringList{"-3.14", "3.14", "2", "2"} << bufferFull << bufferFull;
        QTest::newRow("s2 below s1") << QStringList{"-3.14", "3.14", "6.28", "-6.28"} << ""
                                     << "";
        QTest::newRow("all equal") << QStringList{"0", "0", "0", "0"} << bufferFull << bufferFull;
        QTest::newRow("huge") << QStringList{"-1.7e38", "1.7e38", "-1e38", "1e38"} << ""
                              << "";
        QTest::newRow("tiny") << QStringList{"0", "3e-39", "-1e-38", "1e-38"} << ""
                              << "";
        // Below the smallest six-byte real a limit is 0: equal limits again.
        QTest::newRow("below six bytes") << QStringList{"1e-40", "-1e-40", "3.14", "6.28"} << bufferFull << rStalled;
    }

    void limitsThatStallOrStretchTheSteps()
    {
        QFETCH(QStringList, limits);
        QFETCH(QString, renderStatus);
        QFETCH(QString, startStatus);
        TControl_Panel* p = Control_Panel;
        TEdit* const edits[] = {p->EditR1, p->EditR2, p->EditS1, p->EditS2};
        for (int i = 0; i < 4; ++i)
            LineOf(edits[i])->setText(limits[i]);
        ClickAlfa(QStyle::SC_SpinBoxUp);
        QCOMPARE(TakeFaultMessages(), QStringList());
        QCOMPARE(Status(), renderStatus);
        QTest::mouseClick(p->Start_Button->Handle(), Qt::LeftButton);
        QCOMPARE(TakeFaultMessages(), QStringList());
        QCOMPARE(Status(), startStatus);
        ExpectTheDefaultPictureAfter([&] {
            for (TEdit* edit : edits)
                LineOf(edit)->setText(DefaultTextOf(edit));
        });
    }

    // Typed into a spin edit, every change of the text renders at once; the step
    // after it starts from the value read.
    void hostileTextInASpinEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("afterStep");
        for (const auto& integer : kSpinIntegers)
            QTest::addRow("%s", integer.Text) << QString(integer.Text) << QString(integer.AfterStep);
        for (const THostileText& hostile : HostileTexts())
            QTest::addRow("%s", hostile.Name) << hostile.Text << "5";
    }

    void hostileTextInASpinEdit()
    {
        QFETCH(QString, text);
        QFETCH(QString, afterStep);
        Alfa()->SetText(text.toStdString());
        QCOMPARE(TakeFaultMessages(), QStringList());
        QCOMPARE(Status(), QString());
        ClickAlfa(QStyle::SC_SpinBoxUp);
        QCOMPARE(QString::fromStdString(Alfa()->Text()), afterStep);
        QCOMPARE(TakeFaultMessages(), QStringList());
        ExpectTheDefaultPictureAfter([] { Alfa()->SetText("35"); });
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
