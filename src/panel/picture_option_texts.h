#pragma once
// The picture's options as words, one key and one value each, as surface files
// hold them ("edges = clip"), orvane-render's flags take them ("--edges clip")
// and the program's dialog reads them; and the two styles that set them all.
//
//   edges       skip | clip              a facet crossing the picture's edge
//   two-sided   off | on                 both sides lit
//   colour-by   sides | height | r | s   the facets' colour
//   colour-map  viridis | cividis        the map a colour by height, r or s runs through
//   colours     #rrggbb,#rrggbb          the front and back colours of "sides"
//   axes        none | box | triad
//   grid        RxS                      r in R steps, s in S
//   size        N (300 to 4800) | window the picture's side in pixels
//   smooth      1 | 2 | 4                samples per pixel across and down
//
// The first value of each is the picture as always.

#include "render/picture_options.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A sampling grid: R steps along r by S along s.
struct TGridSteps {
    int R = 0;
    int S = 0;
};

// The most facets a grid may have (about 100 MB of mesh, and the time to sample
// it): a bound on memory and time. A picture's grid may ask for more than the
// facet buffer holds; the render then says the buffer is full and draws what fits.
inline constexpr long long kMostGridFacets = 4'000'000;

// The picture's side in pixels, when it is not the window's.
inline constexpr int kSmallestPictureSize = 300;
inline constexpr int kLargestPictureSize = 4800;

// "RxS" (or "RXS"): two whole numbers in the C locale and nothing else, each at
// least 1 and their product at most kMostGridFacets; nothing otherwise.
std::optional<TGridSteps> GridStepsOfText(std::string_view text);

// Whether key is one of the keys above.
bool IsPictureOptionKey(std::string_view key);

// Reads value as key's choice into options (only the fields key names change).
// Returns "" when it reads, otherwise what key takes, for a message to put the key
// before: `takes clip or skip, not "x"`. Precondition: IsPictureOptionKey(key).
std::string ReadPictureOption(std::string_view key, std::string_view value, TPictureOptions& options);

// Every key above with the value options give it, in the order of the keys.
std::vector<std::pair<std::string, std::string>> EveryPictureOptionText(const TPictureOptions& options);

// The keys and values of the options that differ from the picture as always, in
// the order of the keys above; reading them back into defaults gives options.
std::vector<std::pair<std::string, std::string>> PictureOptionTexts(const TPictureOptions& options);

// The presets. AsAlways: every option off. Clear: clipped edges, both sides lit,
// colour by height, the triad, 160 x 40 steps, and the window's size.
enum class TPictureStyle { AsAlways, Clear };

// Every option as style sets it; withWindow false (orvane-render, which has no
// window) keeps Clear's size at 600.
TPictureOptions PictureOfStyle(TPictureStyle style, bool withWindow);

// The style named "specified" or "clear"; nothing for any other name.
std::optional<TPictureStyle> PictureStyleOfName(std::string_view name);

// What a style name must be, for a message: `takes specified or clear, not "x"`.
std::string PictureStyleProblem(std::string_view name);
