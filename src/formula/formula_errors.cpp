#include "formula/formula_errors.h"

#include <cstddef>

namespace {

// The table is looked up by position: entry i holds the error after None by i.
constexpr bool InTheOrderOfTheCodes()
{
    for (std::size_t i = 0; i < std::size(kEngineTexts); ++i)
        if (static_cast<std::size_t>(kEngineTexts[i].Error) != i + 1)
            return false;
    return std::size(kEngineTexts) == static_cast<std::size_t>(TFormulaError::TooLong);
}
static_assert(InTheOrderOfTheCodes(), "kEngineTexts holds every error but None once, in order");

// The table's entry for error, or null for None and any value outside the enumeration.
const TEngineText* EntryOf(TFormulaError error)
{
    const auto index = static_cast<std::size_t>(error);
    if (index == 0 || index > std::size(kEngineTexts))
        return nullptr;
    return &kEngineTexts[index - 1];
}

}  // namespace

std::string_view FormulaErrorText(TFormulaError error)
{
    const TEngineText* entry = EntryOf(error);
    return entry ? entry->Text : std::string_view();
}

std::string_view FormulaErrorMeaning(TFormulaError error)
{
    const TEngineText* entry = EntryOf(error);
    return entry ? entry->Meaning : std::string_view();
}

TFormulaError FormulaErrorOfText(std::string_view text)
{
    for (const TEngineText& entry : kEngineTexts)
        if (entry.Text == text)
            return entry.Error;
    return TFormulaError::None;
}

std::string_view ErrorMeaning(std::string_view errorText) { return FormulaErrorMeaning(FormulaErrorOfText(errorText)); }

bool IsUnreadableFormula(TFormulaError error)
{
    return error == TFormulaError::Malformed || error == TFormulaError::TooLong;
}
