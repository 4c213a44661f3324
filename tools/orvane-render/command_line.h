#pragma once
// What orvane-render is asked to do, read from its command line and checked whole:
// a command that ParseCommand returns is one its action can obey as it stands.

#include "export/output_format.h"
#include "orvane-render/export_options.h"
#include "orvane-render/picture_flags.h"
#include "orvane-render/usage_error.h"
#include "panel/panel_texts.h"
#include "render/picture_options.h"

#include <optional>
#include <string>

// Render: a picture of the frame buffer (PNG, PPM, or a GIF of the build-up);
// Export: a vector picture or a mesh of the full render.
enum class TToolAction { Render, Export, Eval, Help, Version, Turntable, Morph };

struct TToolCommand {
    TToolAction Do = TToolAction::Render;
    std::optional<std::string> Surface;  // a surface file whose texts the options override
    TGivenTexts Texts;                   // the panel texts given as options
    bool AnyPanelText = false;
    std::optional<std::string> Output;          // -o; kStandardOutput for a PNG on standard output
    TOutputFormat Format = TOutputFormat::Png;  // what Output is written as, read from its name once
    bool Animate = false;
    bool Strict = false;  // a formula error, a full facet buffer or a text read only in part is a failure too
    std::optional<double> TimeoutSeconds;  // --timeout: the longest a render or evaluation may run
    std::optional<std::string> FramesDir;
    std::optional<std::string> Formula;  // --eval, with its parameters --r and --s
    std::optional<std::string> R;
    std::optional<std::string> S;
    TExportOptions Export;                 // vector pictures and meshes, as given
    TMeshOptions Mesh;                     // Export, once read
    std::optional<std::string> Turntable;  // --turntable N, as given
    int TurntableFrames = 0;               // N, once checked
    std::optional<std::string> Morph;      // --morph N, as given
    int MorphFrames = 0;                   // N, once checked
    TPictureFlags PictureFlags;            // the picture's options as given, over a surface file's
    TPictureOptions Picture;               // PictureFlags over every option off
};

// The output name that means standard output.
inline constexpr char kStandardOutput[] = "-";

// Reads argv[1] to argv[argc - 1]; throws TUsageError.
TToolCommand ParseCommand(int argc, const char* const* argv);
