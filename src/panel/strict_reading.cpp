/*
 * Finds the panel texts that are read as something other than what they say, and words the lines
 * that report them. ReadingOf sorts the fields into numbers, spin edits and formulas; CheckText
 * applies the matching test and appends to its caller's list. StrayLetterLines serves both
 * TextsReadOtherwise, which goes through the surface's fields, and StrayLettersStatus, which looks
 * at formulas alone.
 */
#include "panel/strict_reading.h"

#include "numbers/float_fault.h"
#include "numbers/text_to_real.h"
#include "panel/edit_text.h"
#include "text/printable_text.h"
#include "panel/spin_value.h"
#include "text/utf8.h"

#include <algorithm>
#include <charconv>

namespace {

enum class TReading { Number, Spin, Formula };

// Tells fields apart by the TPanelTexts member they point to, not by key. A field not listed here
// counts as a number, so a new formula or spin field must be added.
TReading ReadingOf(const TPanelField& field)
{
    if (field.Text == &TPanelTexts::X || field.Text == &TPanelTexts::Y || field.Text == &TPanelTexts::Z)
        return TReading::Formula;
    if (field.Text == &TPanelTexts::Alfa || field.Text == &TPanelTexts::Beta)
        return TReading::Spin;
    return TReading::Number;
}

std::string Quoted(const std::string& text) { return "\"" + PrintableExcerpt(text) + "\""; }

// What TextToReal makes of a text it reads only in part, as a short number.
std::string PartValue(const std::string& latin1)
{
    // Declared outside the try, so that it outlives both the conversion and the catch.
    const FaultFlagsKeeper callersFlags;
    try {
        const double value = static_cast<double>(TextToReal(latin1));
        char text[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double, at most 24 characters.
        const auto result = std::to_chars(text, text + sizeof text, value);
        return std::string(text, result.ptr);
    } catch (const FloatFault&) {
        // A FloatFault becomes words in the message, so one text cannot keep the others from being
        // checked.
        return "a value beyond the range";
    }
}

void CheckText(const TPanelField& field, const std::string& text, std::vector<std::string>& lines)
{
    const std::string name(field.Key);
    switch (ReadingOf(field)) {
    case TReading::Number: {
        // The test runs on the Latin-1 form, while the message quotes the text as typed.
        const std::string latin1 = EditLatin1Text(text);
        if (!IsWholeNumberText(latin1))
            lines.push_back(name + ": " + Quoted(text) + " is read only in part, as " + PartValue(latin1));
        break;
    }
    case TReading::Spin:
        if (!SpinInteger(text))
            lines.push_back(name + ": " + Quoted(text) + " is no whole number: the spin edit reads it as 0");
        break;
    case TReading::Formula:
        for (const std::string& line : StrayLetterLines(StrayLetters(EditLatin1Text(text)), text))
            lines.push_back(name + "(r,s): " + line);
        break;
    }
}

// The characters of typed (UTF-8) that the engine reads as one of bytes (Latin-1,
// "?" for a character beyond it), each once, escaped as messages quote text.
std::vector<std::string> TypedCharacters(std::string_view bytes, std::string_view typed)
{
    std::vector<std::string> named;
    for (std::size_t at = 0; at < typed.size();) {
        const TUtf8Character decoded = DecodeUtf8Character(typed, at);
        // Length 0 marks a byte that starts no valid character; counting it as 1 keeps the loop
        // moving.
        const std::size_t length = decoded.Length == 0 ? 1 : decoded.Length;
        // The byte this character turns into for the engine: "é" (U+00E9) gives 0xE9, "π" (U+03C0)
        // gives "?".
        const char read = decoded.Length == 0        ? typed[at]
                          : decoded.Character > 0xFF ? '?'
                                                     : static_cast<char>(decoded.Character);
        const std::string character = PrintableExcerpt(std::string(typed.substr(at, length)));
        // Several characters can share one byte: with "?" in bytes, a typed "π", "€" and "?" are
        // each named, once.
        if (bytes.find(read) != std::string_view::npos &&
            std::find(named.begin(), named.end(), character) == named.end())
            named.push_back(character);
        at += length;
    }
    return named;
}

}  // namespace

std::vector<std::string> StrayLetterLines(const TStrayLetters& letters, std::string_view typed)
{
    std::vector<std::string> lines;
    for (const char letter : letters.ZeroVariables)
        lines.push_back("the letter \"" + std::string(1, letter) +
                        "\" stands for no variable of the surface and reads as 0");
    for (const char letter : letters.Unknown)
        lines.push_back("the letter \"" + std::string(1, letter) +
                        "\" names nothing the formulas know and reads as 1e-20");
    for (const std::string& character : TypedCharacters(letters.Others, typed))
        lines.push_back("the character \"" + character + "\" is none the formulas know and reads as 1e-20");
    return lines;
}

std::string StrayLettersStatus(const TPanelTexts& texts)
{
    std::string status;
    for (const TPanelField& field : kPanelFields) {
        if (ReadingOf(field) != TReading::Formula)
            continue;
        const std::string& text = texts.*field.Text;
        for (const std::string& line : StrayLetterLines(StrayLetters(EditLatin1Text(text)), text))
            status += (status.empty() ? "" : "; ") + std::string(field.Key) + "(r,s): " + line;
    }
    return status;
}

std::vector<std::string> TextsReadOtherwise(const TPanelTexts& texts)
{
    std::vector<std::string> lines;
    ForEachSurfaceField([&](const TPanelField& field) { CheckText(field, texts.*field.Text, lines); });
    return lines;
}
