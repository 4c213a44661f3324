#include "program/panel_job.h"

#include "numbers/float_fault.h"
#include "platform/fault_report.h"
#include "platform/sleep.h"
#include "program/ControlPanel.h"
#include "program/Graph3d.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Keeps the text of the first fault the guard reports instead of showing the box,
// for as long as it lives; then the box is back.
class FaultCapture {
public:
    FaultCapture()
    {
        SetFaultReporter([this](const std::string&, const std::string& text) {
            if (message_.empty())
                message_ = text;
        });
    }
    ~FaultCapture() { SetFaultReporter({}); }
    FaultCapture(const FaultCapture&) = delete;
    FaultCapture& operator=(const FaultCapture&) = delete;

    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The animation's pause returns at once while this lives; then the real pause is back.
class PauseSkip {
public:
    PauseSkip() { SetSleepFunction([](std::uint32_t) {}); }
    ~PauseSkip() { SetSleepFunction({}); }
    PauseSkip(const PauseSkip&) = delete;
    PauseSkip& operator=(const PauseSkip&) = delete;
};

// Replaces the image's repaint hook while this lives; then the old hook is back.
class RepaintHook {
public:
    RepaintHook(TImage& image, std::function<void()> hook)
        : image_(image), previous_(std::exchange(image.OnRepainted, std::move(hook)))
    {
    }
    ~RepaintHook() { image_.OnRepainted = std::move(previous_); }
    RepaintHook(const RepaintHook&) = delete;
    RepaintHook& operator=(const RepaintHook&) = delete;

private:
    TImage& image_;
    std::function<void()> previous_;
};

void SetEditText(TEdit* edit, const std::optional<std::string>& text)
{
    if (text)
        edit->SetText(*text);
}

// Every change of a spin edit's text renders: the handler is away while we type.
void SetSpinText(TSpinEdit* spin, const std::optional<std::string>& text)
{
    if (!text)
        return;
    TNotifyEvent change = std::exchange(spin->OnChange, nullptr);
    spin->SetText(*text);
    spin->OnChange = std::move(change);
}

enum class PictureType { Unknown, Png, Ppm };

PictureType PictureTypeOf(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (name.endsWith(".png", Qt::CaseInsensitive))
        return PictureType::Png;
    if (name.endsWith(".ppm", Qt::CaseInsensitive))
        return PictureType::Ppm;
    return PictureType::Unknown;
}

bool WritePng(const TBitmap& frame, QSaveFile& file)
{
    // The rows are B, G, R bytes on 4-byte boundaries: Qt reads them in place.
    const QImage picture(frame.Bits(), frame.Width(), frame.Height(), static_cast<qsizetype>(frame.BytesPerLine()),
                         QImage::Format_BGR888);
    return !picture.isNull() && picture.save(&file, "PNG");
}

// Binary PPM: a text header, then the rows top to bottom as R, G, B bytes.
bool WritePpm(const TBitmap& frame, QSaveFile& file)
{
    const QByteArray header = QByteArray("P6\n") + QByteArray::number(frame.Width()) + ' ' +
                              QByteArray::number(frame.Height()) + "\n255\n";
    if (file.write(header) != header.size())
        return false;
    std::vector<char> row(static_cast<std::size_t>(frame.Width()) * 3);
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* pixels = frame.ScanLine(y);
        for (std::size_t i = 0; i < row.size(); i += 3) {
            row[i] = static_cast<char>(pixels[i + 2]);
            row[i + 1] = static_cast<char>(pixels[i + 1]);
            row[i + 2] = static_cast<char>(pixels[i]);
        }
        if (file.write(row.data(), static_cast<qint64>(row.size())) != static_cast<qint64>(row.size()))
            return false;
    }
    return true;
}

}  // namespace

std::string ApplyPanelTexts(const TPanelTexts& texts)
{
    TControl_Panel& panel = *Control_Panel;
    SetEditText(panel.EditRovX, texts.X);
    SetEditText(panel.EditRovY, texts.Y);
    SetEditText(panel.EditRovZ, texts.Z);
    SetEditText(panel.EditX1, texts.X1);
    SetEditText(panel.EditX2, texts.X2);
    SetEditText(panel.EditY1, texts.Y1);
    SetEditText(panel.EditY2, texts.Y2);
    SetEditText(panel.EditR1, texts.R1);
    SetEditText(panel.EditR2, texts.R2);
    SetEditText(panel.EditS1, texts.S1);
    SetEditText(panel.EditS2, texts.S2);
    SetSpinText(panel.SpinEditAlfa, texts.Alfa);
    SetSpinText(panel.SpinEditBeta, texts.Beta);
    SetEditText(panel.EditAlfaLight, texts.LightAlfa);
    SetEditText(panel.EditBetaLight, texts.LightBeta);
    SetEditText(panel.EditD, texts.Dist);
    if (texts.Y2)
        return "";
    // EditY2 is derived only when the user leaves one of the window's edits.
    FaultCapture fault;
    InvokeHandler([](TObject* sender) { Control_Panel->SetY2(sender); }, panel.EditY1);
    return fault.Message();
}

TPanelRunResult RunPanel(bool animate, const std::function<void(const TBitmap&)>& onFrameShown)
{
    TPanelRunResult result;
    {
        FaultCapture fault;
        RepaintHook hook(*Draw3D->Image, [&] {
            ++result.FramesShown;
            if (onFrameShown) {
                // The render's next fault test must see only its own operations.
                FaultFlagsKeeper keeper;
                onFrameShown(Draw3D->Frame());
            }
        });
        if (animate) {
            PauseSkip skip;
            InvokeHandler([](TObject* sender) { Control_Panel->Sroubuj(sender); }, Control_Panel->Start_Button);
        } else {
            InvokeHandler([](TObject* sender) { Control_Panel->Plocha(sender); }, Control_Panel->SpinEditAlfa);
        }
        result.FaultMessage = fault.Message();
    }
    result.Status = Control_Panel->RenderStatus;
    return result;
}

bool IsPictureFileName(const std::string& path) { return PictureTypeOf(path) != PictureType::Unknown; }

bool WriteFrame(const TBitmap& frame, const std::string& path, std::string& error)
{
    const PictureType type = PictureTypeOf(path);
    if (type == PictureType::Unknown) {
        error = "cannot write " + path + ": the name must end in .png or .ppm";
        return false;
    }
    // Until commit the picture lives under a temporary name beside the target; a
    // QSaveFile that is not committed removes it.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    const bool written = type == PictureType::Png ? WritePng(frame, file) : WritePpm(frame, file);
    if (!written) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                : QStringLiteral("the picture cannot be encoded");
        error = "cannot write " + path + ": " + reason.toStdString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}
