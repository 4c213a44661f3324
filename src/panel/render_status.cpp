/*
 * Turns a render's report and a fault's place into English. RenderStatusText gathers up to three
 * findings in a fixed order, one line each: the first formula failure, the full facet buffer, then
 * r not advancing. FaultPlaceText gives a phrase without a full stop, which RenderEndingText sets
 * inside its own sentence. Both write their numbers through ShortNumber.
 */
#include "panel/render_status.h"

#include "formula/formula_errors.h"
#include "render/facets.h"

#include <charconv>

namespace {

// Shortest form with 6 significant digits, like %g but independent of the locale.
std::string ShortNumber(double value)
{
    // Six significant digits with sign, point and exponent take at most 13 characters, so the
    // buffer always suffices and result.ec needs no check. 0.1234567 becomes 0.123457.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

}  // namespace

std::string RenderStatusText(const TRenderReport& report, TStatusStyle style)
{
    std::string text;
    if (const auto& failure = report.FirstFormulaFailure) {
        text += failure->Coordinate;
        text += "(r,s): ";
        text += FormulaErrorText(failure->Error);
        const bool explained = style == TStatusStyle::Explained;
        // An error without an English meaning gets no empty parentheses.
        if (explained && !FormulaErrorMeaning(failure->Error).empty())
            text += " (" + std::string(FormulaErrorMeaning(failure->Error)) + ")";
        // A formula that cannot be read fails at every point alike: no point is worth naming.
        if (!explained || !IsUnreadableFormula(failure->Error))
            text += " at r = " + ShortNumber(failure->R) + ", s = " + ShortNumber(failure->S);
    }
    if (report.BufferFull) {
        // The newline goes between findings only, so a single finding has none at either end.
        if (!text.empty())
            text += '\n';
        static_assert(kFacetCapacity == 50001, "the text below names the capacity");
        text +=
            "The facet buffer filled up (50,001 facets) because the steps of r or s do not advance "
            "(equal limits, r2 below r1 or steps too small); the picture shows the facets made so far.";
    }
    if (report.RStalled) {
        if (!text.empty())
            text += '\n';
        text +=
            "Start stopped after the first band: r does not advance from r1 towards r2 "
            "(r2 below r1, equal limits or a step too small).";
    }
    return text;
}

std::string FaultPlaceText(const TFaultPlace& place)
{
    switch (place.Stage) {
    case TFaultPlace::TStage::Formula: {
        std::string text = std::string("while evaluating ") + place.Coordinate +
                           "(r,s) at r = " + ShortNumber(place.R) + ", s = " + ShortNumber(place.S);
        // The parameters where a surface moves: Play's fault names the t it reached.
        const std::pair<const char*, double> parameters[] = {{"t", place.T}, {"j", place.J}, {"c", place.C}};
        // A parameter at 0 is left out: with t = 0.5 and j and c at 0 the phrase ends in ", t =
        // 0.5".
        for (const auto& [name, value] : parameters)
            if (value != 0)
                text += std::string(", ") + name + " = " + ShortNumber(value);
        return text;
    }
    // The width is tested first, so when both pairs of limits are equal only the width is named.
    case TFaultPlace::TStage::WorldWindow:
        if (place.X1 == place.X2)
            return "in the world window, whose width x2 - x1 is zero";
        if (place.Y1 == place.Y2)
            return "in the world window, whose height y2 - y1 is zero";
        return "in the world window";
    case TFaultPlace::TStage::Camera:
        return "in the camera";
    case TFaultPlace::TStage::Projection:
        return "in the camera's projection of the facets";
    }
    return "";
}
