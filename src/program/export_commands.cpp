/*
 * Turns the panel's texts into a vector picture or a mesh file. Both commands sample and write
 * inside the job given to RunExportBesideUi, which leaves its outcome in locals captured by
 * reference; warnings about that outcome are shown after the call returns. The outcome is then
 * tested in a fixed order: a stop first, then what prevented the file, then success. Meanwhile the
 * progress text is built from running counters.
 */
#include "program/export_commands.h"

#include "files/file_ending.h"
#include "files/write_failure.h"
#include "export/file_in_pieces.h"
#include "export/mesh_export.h"
#include "export/mesh_files.h"
#include "export/vector_picture.h"
#include "run/render_progress.h"
#include "platform/dialogs.h"
#include "program/export_beside_ui.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <vector>

namespace {

// What the grid box takes for the facets the picture paints.
constexpr char kPaintedWord[] = "painted";

const std::vector<std::string> kMeshFilters{"Wavefront OBJ (*.obj)", "Binary STL (*.stl)", "PLY, ascii (*.ply)",
                                            "All files (*)"};

bool WriteWhole(const std::string& path, const std::string& bytes, std::string& error)
{
    return WriteFileInPieces(
        path, [&bytes](const TBytesTaker& take) { return take(bytes); }, error);
}

// What the grid field says, blanks dropped; nothing, with a warning, when it is no grid.
bool ReadGrid(const std::string& text, TMeshOptions& options)
{
    // Blanks are dropped from a copy: "80 x 20" is parsed as "80x20", while the warning below
    // still quotes what was typed.
    std::string compact = text;
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t'; });
    if (compact.empty())
        return true;  // the default grid over the exact ranges
    std::string lower = compact;
    // The unsigned char parameter matters, as std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == kPaintedWord) {
        options.AsPainted = true;
        return true;
    }
    if (const std::optional<TMeshGrid> grid = MeshGridOfText(compact)) {
        options.Grid = grid;
        return true;
    }
    ShowWarning("The grid \"" + text +
                "\" is not R x S: whole numbers of facets along r and along s, "
                "at least 1 x 1 and at most 4000000 facets, or \"painted\".");
    return false;
}

}  // namespace

std::vector<std::string> VectorPictureFilters() { return {"SVG picture (*.svg)", "PDF document (*.pdf)"}; }

std::string SaveVectorPictureAs(const TPanelTexts& texts, const TPictureOptions& picture, const std::string& path,
                                TVectorFormat format, TStaticText& status, TControl* stopOver)
{
    TPaintedScene scene;
    std::string error;
    bool drawn = false;
    const bool ended = RunExportBesideUi(
        [&] {
            // Reset before sampling, so that the progress text does not go on from an earlier
            // export's count.
            ResetBandsSampled();
            scene = PaintScene(texts, picture);
            std::string bytes;
            drawn = DrawVectorPicture(scene, format, bytes, error);
            // A drawing error is worded with the path through WriteFailure here; WriteWhole fills
            // error itself, and that text is shown as it stands.
            if (!drawn)
                error = WriteFailure(path, error);
            else
                drawn = WriteWhole(path, bytes, error);
        },
        [] { return "Save Picture As: " + std::to_string(BandsSampled()) + " bands sampled."; }, status, stopOver);
    // Tested before drawn and error, which a stop may have left unset.
    if (!ended)
        return "Save stopped: nothing is written.";
    if (!drawn) {
        ShowWarning(error);
        return "";
    }
    std::string said = "Saved " + std::filesystem::path(path).filename().string() + ".";
    // Unlike in ExportMesh, a fault does not prevent the file: the scene is still saved, and the
    // fault is added to the message.
    if (!scene.FaultMessage.empty())
        said += " A fault ended the render: " + scene.FaultMessage;
    return said;
}

std::string ExportMesh(const TPanelTexts& texts, TStaticText& status, TControl* stopOver)
{
    std::string path = AskSaveFileName("Export Mesh", "surface.obj", kMeshFilters);
    if (path.empty())
        return "";
    const std::optional<TOutputFormat> named = OutputFormatOfName(path);
    const std::optional<TMeshFormat> asked = named ? MeshFormatOf(*named) : std::nullopt;
    // The ending is appended, not exchanged, and the format falls back to Obj to match: "shape"
    // becomes "shape.obj".
    if (!asked)
        path += ".obj";
    const TMeshFormat format = asked.value_or(TMeshFormat::Obj);
    const std::optional<std::string> gridText = AskText(
        "Export Mesh",
        "Grid, facets along r x along s (empty: 80 x 20 over the ranges; \"painted\": the picture's own facets):");
    TMeshOptions options;
    // A missing answer cancels the export, whereas an empty one is valid and keeps the default
    // grid.
    if (!gridText || !ReadGrid(*gridText, options))
        return "";
    TMeshExport made;
    std::string refusal;
    std::string error;
    bool written = false;
    // Atomic because the worker adds to it while the progress text reads it.
    std::atomic<long long> bytesWritten{0};
    const bool ended = RunExportBesideUi(
        [&] {
            ResetBandsSampled();
            made = MakeMesh(texts, options);
            // This return and the next leave written false and error empty, so the fault and the
            // refusal must be tested before written after the job.
            if (!made.Sampled.FaultMessage.empty())
                return;
            refusal = MeshRefusal(made, options, format);
            if (!refusal.empty())
                return;
            const std::string name = std::filesystem::path(path).stem().string();
            const auto write = [&](const TBytesTaker& take) {
                return WriteMeshFile(made.Sampled.Mesh, format, name, "world units", [&](std::string_view piece) {
                    // Counts the piece and hands back take's own result, so a failed write still
                    // reaches WriteMeshFile.
                    bytesWritten += static_cast<long long>(piece.size());
                    return take(piece);
                });
            };
            written = WriteFileInPieces(path, write, error);
        },
        [&] {
            constexpr long long kMegabyte = 1 << 20;
            // Whole megabytes, rounded down: 2500000 bytes divided by 1048576 shows as 2 MB.
            return "Export Mesh: " + std::to_string(BandsSampled()) + " bands sampled, " +
                   std::to_string(bytesWritten.load() / kMegabyte) + " MB written.";
        },
        status, stopOver);
    if (!ended)
        return "Export stopped: nothing is written.";
    if (!made.Sampled.FaultMessage.empty()) {
        // A mesh cut short by a fault would be a wrong shape.
        ShowWarning("A fault ended the sampling, so no mesh is written: " + made.Sampled.FaultMessage);
        return "";
    }
    if (!refusal.empty()) {
        ShowWarning("No mesh is written: " + refusal + ".");
        return "";
    }
    if (!written) {
        ShowWarning(error);
        return "";
    }
    std::string said = "Exported " + std::to_string(TriangleCount(made.Sampled.Mesh)) + " triangles to " +
                       std::filesystem::path(path).filename().string() + ".";
    if (const std::string note = MeshNoteText(made); !note.empty())
        said += " " + note + ".";
    return said;
}
