#pragma once
// orvane-render's picture options: --edges, --two-sided, --colour, --colour-map,
// --colours, --axes, --grid (for pictures), --size, --smooth and --style, as given,
// and the options they make over those a surface file gives.

#include "panel/picture_option_texts.h"
#include "render/picture_options.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

// The values of the picture flags, the last one of each given.
struct TPictureFlagValues {
    std::optional<std::string> Edges;
    bool TwoSided = false;
    std::optional<std::string> Colour;
    std::optional<std::string> ColourMap;
    std::optional<std::string> Colours;
    std::optional<std::string> Axes;
    std::optional<std::string> Size;
    std::optional<std::string> Smooth;
    std::optional<std::string> Style;

    bool AnyGiven() const
    {
        return Edges || TwoSided || Colour || ColourMap || Colours || Axes || Size || Smooth || Style;
    }
};

// What the flags ask of the picture, read: the style (which sets every option),
// then the flags given after it, each as a key and value of picture_option_texts.h.
struct TPictureFlags {
    std::optional<TPictureStyle> Style;
    std::vector<std::pair<std::string, std::string>> After;

    bool AnyGiven() const { return Style || !After.empty(); }
};

// Adds the picture flags but --grid (the mesh's options add it) to app, each value into values.
void AddPictureFlags(CLI::App& app, TPictureFlagValues& values);

// The flags of a parsed app, read, grid the value of --grid when it is the picture's
// (none for a mesh's); throws TUsageError naming a value out of its range or a name
// not known. A flag given before the last --style gives way to it.
TPictureFlags ReadPictureFlags(const CLI::App& app, const TPictureFlagValues& values,
                               const std::optional<std::string>& grid);

// The options of a picture: those of the file (every option off without one), the
// flags' over them.
TPictureOptions PictureOver(const TPictureOptions& file, const TPictureFlags& flags);
