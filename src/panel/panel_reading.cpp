#include "panel/panel_reading.h"

#include "numbers/float_fault.h"
#include "numbers/real_to_text.h"
#include "numbers/six_byte_real.h"
#include "numbers/text_to_real.h"
#include "panel/edit_text.h"
#include "panel/spin_value.h"

// A limit of the world window or of a parameter: stored as a six-byte real.
double ReadLimitText(const std::string& typed) { return RoundToSixByteReal(TextToReal(EditLatin1Text(typed))); }

namespace {

double SixByteLimit(const std::string& typed) { return ReadLimitText(typed); }

double SpinAngle(const std::string& typed) { return ViewingAngle(SpinValue(typed, kAngleMin)); }

}  // namespace

double ReadDoubleText(const std::string& typed) { return TextToDouble(EditLatin1Text(typed)); }

void ReadPanel(const TPanelTexts& texts, TView3D& view, TSurfaceInputs& reading)
{
    view.X1 = SixByteLimit(texts.X1);
    view.X2 = SixByteLimit(texts.X2);
    view.Y1 = SixByteLimit(texts.Y1);
    view.Y2 = SixByteLimit(texts.Y2);
    view.R1 = SixByteLimit(texts.R1);
    view.R2 = SixByteLimit(texts.R2);
    view.S1 = SixByteLimit(texts.S1);
    view.S2 = SixByteLimit(texts.S2);
    reading.FormulaX = EditLatin1Text(texts.X);
    reading.FormulaY = EditLatin1Text(texts.Y);
    reading.FormulaZ = EditLatin1Text(texts.Z);
    reading.Alfa = SpinAngle(texts.Alfa);
    reading.Beta = SpinAngle(texts.Beta);
    view.AlfaLight = ReadDoubleText(texts.LightAlfa);
    view.BetaLight = ReadDoubleText(texts.LightBeta);
    view.CenterDist = ReadDoubleText(texts.Dist);
    // The parameters last, so that a render reads the specified texts as it always
    // did before them.
    reading.T = SixByteLimit(texts.T);
    reading.J = SixByteLimit(texts.J);
    reading.C = SixByteLimit(texts.C);
}

std::string SetY2(const TPanelTexts& texts, int clientHeight, int clientWidth, TView3D& view)
{
    view.X1 = ReadDoubleText(texts.X1);
    view.X2 = ReadDoubleText(texts.X2);
    view.Y1 = ReadDoubleText(texts.Y1);
    // Product, quotient, sum, in this order and in extended precision.
    long double top = static_cast<long double>(clientHeight) * (static_cast<long double>(view.X2) - view.X1);
    top = top / clientWidth;
    CheckFault(top);
    double y2 = top + view.Y1;
    CheckFault(y2);
    view.Y2 = y2;
    return FormatFixed2(y2);
}
