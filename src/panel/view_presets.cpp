#include "panel/view_presets.h"

namespace {

// The inputs that make a view rather than a surface.
constexpr std::string TPanelTexts::*kViewFields[] = {
    &TPanelTexts::Alfa, &TPanelTexts::Beta, &TPanelTexts::Dist, &TPanelTexts::X1,
    &TPanelTexts::X2,   &TPanelTexts::Y1,   &TPanelTexts::Y2,
};

}  // namespace

TPanelTexts WithViewOf(TPanelTexts texts, const TPanelTexts& own)
{
    for (std::string TPanelTexts::*field : kViewFields)
        texts.*field = own.*field;
    return texts;
}
