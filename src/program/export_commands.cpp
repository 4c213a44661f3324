#include "program/export_commands.h"

#include "export/file_ending.h"
#include "export/mesh_export.h"
#include "export/mesh_files.h"
#include "export/vector_picture.h"
#include "platform/dialogs.h"

#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

const std::vector<std::string> kMeshFilters{"Wavefront OBJ (*.obj)", "Binary STL (*.stl)", "PLY, ascii (*.ply)",
                                            "All files (*)"};

// Writes path under a temporary name and renames it, so that a failed write leaves
// no file behind; write hands the bytes over piece by piece and returns false once a
// piece was not taken. False with error set to a one-line reason.
bool WriteInPieces(const std::string& path, const std::function<bool(const TBytesTaker&)>& write, std::string& error)
{
    QSaveFile file(QString::fromStdString(path));
    const TBytesTaker take = [&file](std::string_view piece) {
        return file.write(piece.data(), static_cast<qint64>(piece.size())) == static_cast<qint64>(piece.size());
    };
    if (!file.open(QIODevice::WriteOnly) || !write(take) || !file.commit()) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

bool WriteWhole(const std::string& path, const std::string& bytes, std::string& error)
{
    return WriteInPieces(
        path, [&bytes](const TBytesTaker& take) { return take(bytes); }, error);
}

// What the grid field says, blanks dropped; nothing, with a warning, when it is no grid.
bool ReadGrid(const std::string& text, TMeshOptions& options)
{
    std::string compact = text;
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t'; });
    if (compact.empty())
        return true;  // the render's own facets
    if (const std::optional<TMeshGrid> grid = MeshGridOfText(compact)) {
        options.Grid = grid;
        return true;
    }
    ShowWarning("The grid \"" + text +
                "\" is not R x S: whole numbers of facets along r and along s, "
                "at least 1 x 1 and at most 4000000 facets.");
    return false;
}

}  // namespace

std::vector<std::string> VectorPictureFilters() { return {"SVG picture (*.svg)", "PDF document (*.pdf)"}; }

bool IsVectorPictureName(const std::string& path) { return VectorFormatOfName(path).has_value(); }

std::string SaveVectorPictureAs(const TPanelTexts& texts, const std::string& path)
{
    const std::optional<TVectorFormat> format = VectorFormatOfName(path);
    if (!format)
        return "";
    const TPaintedScene scene = PaintScene(texts);
    std::string bytes;
    std::string error;
    if (!DrawVectorPicture(scene, *format, bytes, error)) {
        ShowWarning("cannot write " + path + ": " + error);
        return "";
    }
    if (!WriteWhole(path, bytes, error)) {
        ShowWarning(error);
        return "";
    }
    std::string said = "Saved " + std::filesystem::path(path).filename().string() + ".";
    if (!scene.FaultMessage.empty())
        said += " A fault ended the render: " + scene.FaultMessage;
    return said;
}

std::string ExportMesh(const TPanelTexts& texts)
{
    std::string path = AskSaveFileName("Export Mesh", "surface.obj", kMeshFilters);
    if (path.empty())
        return "";
    if (!MeshFormatOfName(path))
        path += ".obj";
    const std::optional<std::string> gridText =
        AskText("Export Mesh", "Grid, facets along r x along s (empty: the picture's own facets):");
    TMeshOptions options;
    if (!gridText || !ReadGrid(*gridText, options))
        return "";
    const TMeshExport made = MakeMesh(texts, options);
    if (!made.Sampled.FaultMessage.empty()) {
        // A mesh cut short by a fault would be a wrong shape.
        ShowWarning("A fault ended the sampling, so no mesh is written: " + made.Sampled.FaultMessage);
        return "";
    }
    const std::string name = std::filesystem::path(path).stem().string();
    const auto write = [&](const TBytesTaker& take) {
        return WriteMeshFile(made.Sampled.Mesh, *MeshFormatOfName(path), name, "world units", take);
    };
    std::string error;
    if (!WriteInPieces(path, write, error)) {
        ShowWarning(error);
        return "";
    }
    std::string said = "Exported " + std::to_string(made.Sampled.Mesh.Triangles.size()) + " triangles to " +
                       std::filesystem::path(path).filename().string() + ".";
    if (const std::string note = MeshNoteText(made); !note.empty())
        said += " " + note + ".";
    return said;
}
