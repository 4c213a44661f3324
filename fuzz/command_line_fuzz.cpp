// The command lines of orvane-render and of the program on arbitrary arguments (the
// input's NUL-separated pieces): reading them never crashes, hangs or reads out of
// bounds, and ends in a command that holds what its action needs or in a usage
// error; a command that reads its panel texts strictly gets its lines; the mesh a
// command asks for, sampled on a small grid, is refused with its reason or fits its
// format. Nothing is rendered and no file is touched.

#include "fuzz_input.h"
#include "export/mesh_export.h"
#include "export/morph_frames.h"
#include "export/turntable_frames.h"
#include "orvane-render/command_line.h"
#include "panel/strict_reading.h"
#include "program/command_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

namespace {

// Enough for every option with its value twice over, and a few strays.
constexpr std::size_t kMostArguments = 80;

// The beginnings of the refusals of a mesh.
constexpr std::string_view kRefusals[] = {"--scale ", "--thickness ", "--weld ",
                                          "no triangle is left: ", "the surface reaches "};

// The mesh command asks for, on at most 6 x 4 facets (its whole powers, which may
// take hours a corner, are left alone): a mesh that is refused says which option
// or what else, and one that is not holds a triangle and numbers its format holds.
void CheckMesh(const TToolCommand& command)
{
    TMeshOptions options = command.Mesh;
    const TPanelTexts texts = WithGiven(TPanelTexts{}, command.Texts);
    for (const std::string* formula : {&texts.X, &texts.Y, &texts.Z})
        if (formula->find('^') != std::string::npos)
            return;
    if (!options.AsPainted) {
        const TMeshGrid grid = options.Grid.value_or(kDefaultMeshGrid);
        options.Grid = TMeshGrid{std::min(grid.Bands, 6), std::min(grid.Facets, 4)};
    }
    const TMeshExport made = MakeMesh(texts, options);
    if (!made.Sampled.FaultMessage.empty())
        return;
    const TMeshFormat format = *MeshFormatOf(command.Format);
    const std::string refusal = MeshRefusal(made, options, format);
    if (!refusal.empty()) {
        FUZZ_EXPECT(std::any_of(std::begin(kRefusals), std::end(kRefusals),
                                [&refusal](std::string_view start) { return refusal.starts_with(start); }));
        return;
    }
    FUZZ_EXPECT(TriangleCount(made.Sampled.Mesh) > 0);
    const double largest = format == TMeshFormat::Stl ? 0x1.ffffffp+127 : std::numeric_limits<double>::infinity();
    for (const TVector3& v : made.Sampled.Mesh.Vertices)
        FUZZ_EXPECT(std::fabs(v.x) < largest && std::fabs(v.y) < largest && std::fabs(v.z) < largest);
}

// What orvane-render makes of the arguments (argv ends in a null, as main's does): a
// usage error, or a command fit for its action.
void CheckToolCommand(const std::vector<const char*>& argv)
{
    TToolCommand command;
    try {
        command = ParseCommand(static_cast<int>(argv.size()) - 1, argv.data());
    } catch (const TUsageError& error) {
        FUZZ_EXPECT(!error.Problem.empty());
        return;
    }
    switch (command.Do) {
    case TToolAction::Help:
    case TToolAction::Version:
        return;
    case TToolAction::Eval:
        FUZZ_EXPECT(command.Formula && !command.Output && !command.Surface);
        return;
    case TToolAction::Turntable:
        FUZZ_EXPECT(command.Output && command.Format == TOutputFormat::Gif && !command.Animate);
        FUZZ_EXPECT(command.TurntableFrames >= kTurntableMinFrames && command.TurntableFrames <= kTurntableMaxFrames);
        // The first and last frames' angles, and the last detour of each.
        for (const int k : {0, command.TurntableFrames - 1})
            for (const int detour : {0, kTurntableDetours})
                FUZZ_EXPECT(!TurntableAngleText(command.Texts.Alfa.value_or(TPanelTexts{}.Alfa), k,
                                                command.TurntableFrames, detour)
                                 .empty());
        break;
    case TToolAction::Morph:
        FUZZ_EXPECT(command.Output && command.Format == TOutputFormat::Gif && !command.Animate && !command.Turntable);
        FUZZ_EXPECT(command.MorphFrames >= kMorphMinFrames && command.MorphFrames <= kMorphMaxFrames);
        break;
    case TToolAction::Render:
        FUZZ_EXPECT(command.Output.has_value());
        FUZZ_EXPECT(!VectorFormatOf(command.Format) && !MeshFormatOf(command.Format));
        FUZZ_EXPECT(command.Format != TOutputFormat::Gif || command.Animate);
        FUZZ_EXPECT(!command.Export.AnyGiven());
        break;
    case TToolAction::Export:
        FUZZ_EXPECT(command.Output && !command.Animate && !command.FramesDir);
        FUZZ_EXPECT(VectorFormatOf(command.Format) || MeshFormatOf(command.Format));
        if (MeshFormatOf(command.Format))
            CheckMesh(command);
        break;
    }
    if (command.TimeoutSeconds)
        FUZZ_EXPECT(*command.TimeoutSeconds > 0);
    if (command.Strict)
        TextsReadOtherwise(WithGiven(TPanelTexts{}, command.Texts));
}

// What the program makes of them: it starts (with a surface file or none), or it
// answers and ends, with something said either way.
void CheckProgramCommand(const std::vector<const char*>& argv)
{
    const int argc = static_cast<int>(argv.size()) - 1;
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = HandleCommandLine(argc, argv.data(), out, err);
    if (!status) {
        FUZZ_EXPECT(argc <= 2 && out.str().empty() && err.str().empty());
        FUZZ_EXPECT(SurfaceFileArgument(argc, argv.data()) == (argc == 2 ? argv[1] : ""));
        return;
    }
    FUZZ_EXPECT(*status == 0 ? !out.str().empty() && err.str().empty() : !err.str().empty() && out.str().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput input(data, size);
    std::vector<std::string> arguments;
    while (!input.Rest().empty() && arguments.size() < kMostArguments)
        arguments.emplace_back(input.TakeText('\0'));
    std::vector<const char*> toolArgv{"orvane-render"};
    std::vector<const char*> programArgv{"orvane"};
    for (const std::string& argument : arguments) {
        toolArgv.push_back(argument.c_str());
        programArgv.push_back(argument.c_str());
    }
    toolArgv.push_back(nullptr);
    programArgv.push_back(nullptr);
    CheckToolCommand(toolArgv);
    CheckProgramCommand(programArgv);
    return 0;
}
