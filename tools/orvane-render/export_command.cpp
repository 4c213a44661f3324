/*
 * Turns the command's texts into a vector picture or a mesh file and into an exit status. The
 * texts go into a headless panel first; the format then picks one of two paths, which paint the
 * scene or sample the mesh, report on standard error and write through WriteFileInPieces. A fault
 * met while y2 is derived does not end the export: its flag travels down both paths and counts
 * only once a file is written, so a failed write or a refused mesh outranks it.
 */
#include "orvane-render/export_command.h"

#include "export/file_in_pieces.h"
#include "export/mesh_export.h"
#include "export/mesh_files.h"
#include "export/vector_picture.h"
#include "files/write_failure.h"
#include "orvane-render/exit_status.h"
#include "orvane-render/render_picture.h"
#include "panel/headless_panel.h"

#include <filesystem>
#include <iostream>

namespace {

bool WriteBytes(const std::string& path, const std::string& bytes, std::string& error)
{
    // The bytes are already whole in memory, so the producer hands them over as a single piece.
    return WriteFileInPieces(
        path, [&bytes](const TBytesTaker& take) { return take(bytes); }, error);
}

// The panel with the command's texts, SetY2 run as RenderPicture runs it; false
// when the surface file cannot be used.
bool PreparePanel(const TToolCommand& command, THeadlessPanel& panel, bool& faulted)
{
    TGivenTexts texts;
    // Failing here is the one way to return false, which ExportSurface turns into status 1 before
    // anything is drawn.
    if (!CollectTexts(command, texts))
        return false;
    const std::string y2Fault = panel.Apply(texts);
    if (!y2Fault.empty()) {
        std::cerr << "orvane-render: a fault ended the derivation of y2 (the render goes on with the old y2): "
                  << y2Fault << '\n';
        // Only remembered: the panel stays usable, and Outcome later makes status 3 of it.
        faulted = true;
    }
    return true;
}

void ReportStatus(const std::string& status)
{
    if (!status.empty())
        std::cerr << status << '\n';
}

// The exit status for a file that was written after a render or sampling with this
// status text.
int Outcome(const TToolCommand& command, const std::string& status, bool faulted)
{
    // A fault outranks --strict: when both apply the status is 3, not 4. Without --strict a status
    // text is merely told and the result stays 0.
    if (faulted)
        return kExitFaultEnded;
    return command.Strict && !status.empty() ? kExitStrictFailure : kExitDone;
}

int WriteVectorPicture(const TToolCommand& command, const THeadlessPanel& panel, TVectorFormat format, bool faulted)
{
    const TPaintedScene scene = PaintScene(panel.Texts(), panel.Picture());
    if (!scene.FaultMessage.empty()) {
        std::cerr << "orvane-render: a fault ended the render: " << scene.FaultMessage << '\n';
        // Unlike a mesh, a picture cut short by a fault is still drawn and written as it stood;
        // the flag makes the status 3 afterwards.
        faulted = true;
    }
    ReportStatus(scene.Status);
    std::string bytes;
    std::string error;
    // The drawing fills bytes before any file is touched. Its error lacks the output's path, so
    // WriteFailure is given it; the error from WriteBytes is printed as it comes.
    if (!DrawVectorPicture(scene, format, bytes, error)) {
        std::cerr << "orvane-render: " << WriteFailure(*command.Output, error) << '\n';
        return kExitCannotWrite;
    }
    if (!WriteBytes(*command.Output, bytes, error)) {
        std::cerr << "orvane-render: " << error << '\n';
        return kExitCannotWrite;
    }
    return Outcome(command, scene.Status, faulted);
}

int WriteMesh(const TToolCommand& command, const THeadlessPanel& panel, TMeshFormat format, bool faulted)
{
    const TMeshOptions& options = command.Mesh;
    const TMeshExport made = MakeMesh(panel.Texts(), options);
    if (!made.Sampled.FaultMessage.empty()) {
        // A mesh cut short by a fault would be a wrong shape: nothing is written.
        std::cerr << "orvane-render: a fault ended the sampling (no mesh is written): " << made.Sampled.FaultMessage
                  << '\n';
        return kExitFaultEnded;
    }
    // Told before the refusal below, so the user sees the formula's trouble even when no mesh is
    // written.
    ReportStatus(made.Sampled.Status);
    if (const std::string note = MeshNoteText(made); !note.empty())
        std::cerr << "orvane-render: " << note << '\n';
    // Asked before the output is opened, so a refused mesh leaves an existing file of that name
    // untouched.
    if (const std::string refusal = MeshRefusal(made, options, format); !refusal.empty()) {
        std::cerr << "orvane-render: " << refusal << "; nothing is written\n";
        return kExitCannotWrite;
    }
    // Scale 1 and thickness 0 are what MeshOptionsOf gives when neither option is used, hence
    // world units. A thickness alone is enough for millimetres: scale 1 with thickness 2 is
    // labelled so.
    const std::string units = options.Scale != 1 || options.Thickness > 0 ? "millimetres" : "world units";
    // The file's name without folder and extension names the mesh: out/shell.stl gives "shell".
    const std::string name = std::filesystem::path(*command.Output).stem().string();
    std::string error;
    // The mesh goes to take from inside the writer, so it need not be built as one string first.
    // The lambda captures locals by reference and must not outlive this call.
    const auto write = [&](const TBytesTaker& take) {
        return WriteMeshFile(made.Sampled.Mesh, format, name, units, take);
    };
    if (!WriteFileInPieces(*command.Output, write, error)) {
        std::cerr << "orvane-render: " << error << '\n';
        return kExitCannotWrite;
    }
    return Outcome(command, made.Sampled.Status, faulted);
}

}  // namespace

int ExportSurface(const TToolCommand& command)
{
    THeadlessPanel panel;
    bool faulted = false;
    if (!PreparePanel(command, panel, faulted))
        return kExitUsageError;
    if (const std::optional<TVectorFormat> format = VectorFormatOf(command.Format))
        return WriteVectorPicture(command, panel, *format, faulted);
    // The result is dereferenced unchecked: a caller must pass a Format that is either a vector or
    // a mesh format.
    return WriteMesh(command, panel, *MeshFormatOf(command.Format), faulted);
}
