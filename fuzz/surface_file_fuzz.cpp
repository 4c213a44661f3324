// Surface files on arbitrary bytes: parsing never crashes or reads out of bounds;
// a file that parses gives texts and picture options that, written and parsed
// again, come back the same (unless they hold a line break, which a file line cannot keep); a file
// that does not parse gives nothing but its reason.

#include "fuzz_input.h"
#include "panel/surface_file.h"

#include <string>

namespace {

bool HoldsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TSurfaceFile surface = ParseSurfaceFile(text, "fuzz.orvane");
    if (!surface.Error.empty()) {
        FUZZ_EXPECT(surface.Error.starts_with("fuzz.orvane:"));
        FUZZ_EXPECT(surface.Name.empty());
        FUZZ_EXPECT(IsDefaultPicture(surface.Picture));
        ForEachSurfaceField([&](const TPanelField& field) { FUZZ_EXPECT(!(surface.Texts.*field.Given)); });
        return 0;
    }
    const TPanelTexts texts = WithGiven(TPanelTexts{}, surface.Texts);
    bool lineBreak = HoldsLineBreak(surface.Name);
    ForEachSurfaceField([&](const TPanelField& field) { lineBreak = lineBreak || HoldsLineBreak(texts.*field.Text); });
    const TSurfaceFile again = ParseSurfaceFile(WriteSurfaceFile(texts, surface.Name, surface.Picture), "again.orvane");
    FUZZ_EXPECT(again.Error.empty());
    FUZZ_EXPECT(again.Picture == surface.Picture);
    if (lineBreak)
        return 0;
    FUZZ_EXPECT(again.Name == surface.Name);
    ForEachSurfaceField([&](const TPanelField& field) {
        FUZZ_EXPECT(again.Texts.*field.Given && *(again.Texts.*field.Given) == texts.*field.Text);
    });
    return 0;
}
