/*
 * Converts picture options to and from the key and value texts of a surface file. Reading goes
 * through ReadPictureOption to a reader chosen by key, which either changes the options and
 * returns "" or returns the words of the problem and leaves them as they were. Writing uses the
 * same name tables, so a name it finds there reads back to the same value. PictureOptionTexts then
 * drops the texts that equal the defaults, and picture styles are looked up by name with the same
 * ReadName.
 */
#include "panel/picture_option_texts.h"

#include "text/printable_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

constexpr std::string_view kEdges = "edges";
constexpr std::string_view kTwoSided = "two-sided";
constexpr std::string_view kColour = "colour-by";
constexpr std::string_view kColourMap = "colour-map";
constexpr std::string_view kColours = "colours";
constexpr std::string_view kAxes = "axes";
constexpr std::string_view kGrid = "grid";
constexpr std::string_view kSize = "size";
constexpr std::string_view kSmooth = "smooth";

// In the order a surface file writes them.
constexpr std::array<std::string_view, 9> kKeys = {kEdges, kTwoSided, kColour, kColourMap, kColours,
                                                   kAxes,  kGrid,     kSize,   kSmooth};

// The one value of the size key that is not a number.
constexpr std::string_view kWindowSize = "window";

// One value of a key that takes names: its name and what it sets.
template <class Value>
struct TNamed {
    std::string_view Name;
    Value Is;
};

constexpr TNamed<bool> kEdgeNames[] = {{"skip", false}, {"clip", true}};
constexpr TNamed<bool> kSideNames[] = {{"off", false}, {"on", true}};
constexpr TNamed<TFacetColouring> kColouringNames[] = {{"sides", TFacetColouring::Sides},
                                                       {"height", TFacetColouring::Height},
                                                       {"r", TFacetColouring::ParameterR},
                                                       {"s", TFacetColouring::ParameterS}};
constexpr TNamed<TColourMap> kMapNames[] = {{"viridis", TColourMap::Viridis}, {"cividis", TColourMap::Cividis}};
constexpr TNamed<TAxesShown> kAxesNames[] = {
    {"none", TAxesShown::None}, {"box", TAxesShown::Box}, {"triad", TAxesShown::Triad}};
// The numbers are matched as names, so 3 is refused, and so is 02 although it is a whole number.
constexpr TNamed<int> kSmoothNames[] = {{"1", 1}, {"2", 2}, {"4", 4}};
constexpr TNamed<TPictureStyle> kStyleNames[] = {{"specified", TPictureStyle::AsAlways},
                                                 {"clear", TPictureStyle::Clear}};

// `not "value"`, the value as a message may show it.
std::string Not(std::string_view value) { return "not \"" + PrintableExcerpt(value) + "\""; }

// "a, b or c", the names of names.
template <class Value, std::size_t Count>
std::string NameList(const TNamed<Value> (&names)[Count])
{
    std::string list;
    // The first name gets no separator and the last one " or ", which makes "none, box or triad"
    // of three names and "skip or clip" of two.
    for (std::size_t i = 0; i < Count; ++i)
        list += std::string(i == 0 ? "" : i + 1 == Count ? " or " : ", ") + std::string(names[i].Name);
    return list;
}

// Sets target to the value name names; returns "" or what the key takes.
template <class Value, std::size_t Count>
std::string ReadName(std::string_view name, const TNamed<Value> (&names)[Count], Value& target)
{
    // The match is exact, upper and lower case included, and target is written only on a match.
    for (const TNamed<Value>& named : names) {
        if (named.Name == name) {
            target = named.Is;
            return "";
        }
    }
    return "takes " + NameList(names) + ", " + Not(name);
}

// Looks the value up in the table ReadName reads from; a value the table lacks, such as 3 in
// kSmoothNames, gives "".
template <class Value, std::size_t Count>
std::string NameOf(Value value, const TNamed<Value> (&names)[Count])
{
    for (const TNamed<Value>& named : names)
        if (named.Is == value)
            return std::string(named.Name);
    return "";
}

// The whole text as a whole number in the C locale; nothing when it is not one.
std::optional<int> WholeNumber(std::string_view digits)
{
    int value = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end is compared too:
    // "12px" reads as 12 but is refused. A number beyond int is reported as a problem. A minus
    // sign is accepted, so the callers check the range themselves.
    if (digits.empty() || problem != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// Strips spaces and tabs from both ends; a text of nothing else gives an empty view. The result
// points into text's characters and must not outlive them.
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "#rrggbb", the hexadecimal digits in either case; nothing otherwise.
std::optional<TRgb> ColourOfText(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    unsigned channels[3] = {};
    for (int c = 0; c < 3; ++c) {
        // The channels' digit pairs start at offsets 1, 3 and 5, after the '#'.
        const char* first = text.data() + 1 + 2 * c;
        const auto [end, problem] = std::from_chars(first, first + 2, channels[c], 16);
        // Both digits must have been used: for "1g" from_chars succeeds but stops after the 1.
        if (problem != std::errc() || end != first + 2)
            return std::nullopt;
    }
    return TRgb{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                static_cast<std::uint8_t>(channels[2])};
}

std::string ColourText(TRgb colour)
{
    // Seven characters and the terminating zero; each channel is 8 bits wide, so it never needs
    // more than two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.Red, colour.Green, colour.Blue);
    return text;
}

std::string ReadColours(std::string_view value, TPictureOptions& options)
{
    const std::size_t comma = value.find(',');
    const std::optional<TRgb> front = ColourOfText(Trimmed(value.substr(0, comma)));
    // Without a comma the back colour is missing. The case needs its own test because npos + 1
    // wraps to 0, which would read the whole value again as the back colour.
    const std::optional<TRgb> back =
        comma == std::string_view::npos ? std::nullopt : ColourOfText(Trimmed(value.substr(comma + 1)));
    if (!front || !back)
        return "takes two colours #rrggbb,#rrggbb (front, back), " + Not(value);
    // Stored only once both colours have been read, so a bad back colour does not leave a new
    // front colour behind.
    options.FrontColour = *front;
    options.BackColour = *back;
    return "";
}

std::string ReadGrid(std::string_view value, TPictureOptions& options)
{
    const std::optional<TGridSteps> grid = GridStepsOfText(value);
    if (!grid)
        return "takes RxS, facets along r and along s, at least 1x1 and at most " + std::to_string(kMostGridFacets) +
               " facets, " + Not(value);
    options.GridR = grid->R;
    options.GridS = grid->S;
    return "";
}

std::string ReadSize(std::string_view value, TPictureOptions& options)
{
    // Size goes back to the default here, so a number read earlier does not linger beside
    // WindowSize.
    if (value == kWindowSize) {
        options.WindowSize = true;
        options.Size = kDefaultPictureSize;
        return "";
    }
    const std::optional<int> size = WholeNumber(value);
    if (!size || *size < kSmallestPictureSize || *size > kLargestPictureSize)
        return "takes a whole number of pixels from " + std::to_string(kSmallestPictureSize) + " to " +
               std::to_string(kLargestPictureSize) + ", or window, " + Not(value);
    // A number ends an earlier choice of window; otherwise EveryPictureOptionText would still
    // write window and lose the number.
    options.WindowSize = false;
    options.Size = *size;
    return "";
}

}  // namespace

std::optional<TGridSteps> GridStepsOfText(std::string_view text)
{
    // The split is at the first x, so in "10x20x30" the second part is "20x30", which WholeNumber
    // refuses.
    const std::size_t by = text.find_first_of("xX");
    if (by == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> r = WholeNumber(text.substr(0, by));
    const std::optional<int> s = WholeNumber(text.substr(by + 1));
    // The product is formed in long long because two valid ints can exceed int: 100000 x 100000 is
    // 10000000000. The tests before it make sure both numbers exist.
    if (!r || !s || *r < 1 || *s < 1 || static_cast<long long>(*r) * *s > kMostGridFacets)
        return std::nullopt;
    return TGridSteps{*r, *s};
}

bool IsPictureOptionKey(std::string_view key) { return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end(); }

std::string ReadPictureOption(std::string_view key, std::string_view value, TPictureOptions& options)
{
    if (key == kEdges)
        return ReadName(value, kEdgeNames, options.ClipEdges);
    if (key == kTwoSided)
        return ReadName(value, kSideNames, options.TwoSided);
    if (key == kColour)
        return ReadName(value, kColouringNames, options.Colouring);
    if (key == kColourMap)
        return ReadName(value, kMapNames, options.Map);
    if (key == kColours)
        return ReadColours(value, options);
    if (key == kAxes)
        return ReadName(value, kAxesNames, options.Axes);
    if (key == kGrid)
        return ReadGrid(value, options);
    if (key == kSize)
        return ReadSize(value, options);
    // Reached by whatever key matched none above, so the caller must pass only keys that
    // IsPictureOptionKey accepts; another key would be read as smooth.
    return ReadName(value, kSmoothNames, options.Smooth);
}

// Gives one pair for each key in the order of kKeys, defaults included. The two lists
// PictureOptionTexts compares both come from here, so equal options always have equal texts.
std::vector<std::pair<std::string, std::string>> EveryPictureOptionText(const TPictureOptions& options)
{
    const std::string size = options.WindowSize ? std::string(kWindowSize) : std::to_string(options.Size);
    return {
        {std::string(kEdges), NameOf(options.ClipEdges, kEdgeNames)},
        {std::string(kTwoSided), NameOf(options.TwoSided, kSideNames)},
        {std::string(kColour), NameOf(options.Colouring, kColouringNames)},
        {std::string(kColourMap), NameOf(options.Map, kMapNames)},
        {std::string(kColours), ColourText(options.FrontColour) + "," + ColourText(options.BackColour)},
        {std::string(kAxes), NameOf(options.Axes, kAxesNames)},
        {std::string(kGrid), std::to_string(options.GridR) + "x" + std::to_string(options.GridS)},
        {std::string(kSize), size},
        {std::string(kSmooth), NameOf(options.Smooth, kSmoothNames)},
    };
}

std::vector<std::pair<std::string, std::string>> PictureOptionTexts(const TPictureOptions& options)
{
    const auto always = EveryPictureOptionText({});
    auto texts = EveryPictureOptionText(options);
    // Key and text are compared together, so a value is dropped only when it is the default of its
    // own key. The remaining pairs keep their order, and default options give an empty list.
    std::erase_if(
        texts, [&always](const auto& text) { return std::find(always.begin(), always.end(), text) != always.end(); });
    return texts;
}

// Starts from the default options and changes them only for Clear, so withWindow has no effect
// with another style.
TPictureOptions PictureOfStyle(TPictureStyle style, bool withWindow)
{
    TPictureOptions options;
    if (style == TPictureStyle::Clear) {
        options.ClipEdges = true;
        options.TwoSided = true;
        options.Colouring = TFacetColouring::Height;
        options.Axes = TAxesShown::Triad;
        // 160 facets along r by 40 along s make 6400.
        options.GridR = 160;
        options.GridS = 40;
        options.WindowSize = withWindow;
    }
    return options;
}

std::optional<TPictureStyle> PictureStyleOfName(std::string_view name)
{
    // This first value is never returned: ReadName overwrites it on a match, and without one the
    // function returns nullopt.
    TPictureStyle style{};
    if (!ReadName(name, kStyleNames, style).empty())
        return std::nullopt;
    return style;
}

// Keeps only ReadName's words and discards the style: "" for a known name, otherwise a text
// starting "takes specified or clear".
std::string PictureStyleProblem(std::string_view name)
{
    TPictureStyle style{};
    return ReadName(name, kStyleNames, style);
}
