// orvane-render's exports of the default surface, each beside the PNG path in the
// same run: the command as the tool runs it, from its command line to the file
// written, without starting a process. The vector pictures and the meshes are to
// stay within twice the PNG path; the 400 x 100 grid mesh within 50 ms.

#include "orvane-render/command_line.h"
#include "orvane-render/export_command.h"
#include "orvane-render/render_picture.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The tool's work for: orvane-render -o FILE.ending [extra options].
void BM_Export(benchmark::State& state, const char* ending, std::vector<const char*> extra)
{
    const std::string path = (std::filesystem::temp_directory_path() / "orvane_export_bench").string() + ending;
    std::vector<const char*> argv = {"orvane-render", "-o", path.c_str()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    const TToolCommand command = ParseCommand(static_cast<int>(argv.size()), argv.data());
    for (auto _ : state) {
        const int status = command.Do == TToolAction::Export ? ExportSurface(command) : RenderPicture(command);
        if (status != 0)
            state.SkipWithError("the export failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_Export, png_baseline, ".png", {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, svg, ".svg", {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, pdf, ".pdf", {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, obj, ".obj", {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, stl, ".stl", {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, ply, ".ply", {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, stl_thickened, ".stl", {"--thickness", "1", "--scale", "5"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, obj_grid_400x100, ".obj", {"--grid", "400x100"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, stl_grid_400x100, ".stl", {"--grid", "400x100"})->Unit(benchmark::kMillisecond);

}  // namespace
