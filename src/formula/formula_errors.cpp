#include "formula/formula_errors.h"

std::string_view ErrorMeaning(std::string_view errorText)
{
    for (const TEngineText& entry : kEngineTexts)
        if (entry.Text == errorText)
            return entry.Meaning;
    return {};
}
