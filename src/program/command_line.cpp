/*
 * Decides from the arguments alone whether the program starts or ends at once. HandleCommandLine
 * returns an exit status, 0 after answering an option and 1 after a usage error, or an empty
 * optional to go on. In that last case SurfaceFileArgument, given the same arguments, tells a
 * start with a file from a bare one.
 */
#include "program/command_line.h"

#include "text/printable_text.h"
#include "program/program_identity.h"

#include <string_view>

namespace {

constexpr int kUsageError = 1;

constexpr char kUsage[] = "Usage: orvane [--help | --version]\n       orvane [FILE.orvane]\n";

constexpr char kHelp[] = R"(
Draws parametric surfaces. Type the formulas x(r,s), y(r,s) and z(r,s), the
ranges of r and s, the viewing and light angles, the eye distance and the world
window into the control panel; changing a viewing angle or pressing Enter in an
edit draws the surface, Start draws it band by band. The picture can be saved
as PNG, JPEG, BMP, PPM, SVG or PDF, or copied, from the File menu or the
picture's context menu; File > Export Mesh writes the surface as an OBJ, STL or
PLY mesh, File > Export Animation and Export Turntable write the build-up and the
surface turned once round as GIFs. Help > Formulas lists the formula language
and its messages.

File > Open Surface reads a surface file (.orvane: one key = value a line, the
keys as orvane-render's options) into the panel and draws it; File > Save
Surface As writes the panel's texts as one; the Examples menu opens the bundled
examples. Started with a surface file (orvane FILE.orvane, as a file manager
starts it for one), the program opens that file and draws it; a file it cannot
read is told in a warning box and the program starts as without one. The program
keeps no settings. To draw pictures without a screen, use orvane-render.

On the picture:
  drag            turn the surface (Shift: angles in steps of 5)
  Ctrl+drag, middle drag
                  move the world window with the pointer
  wheel           zoom the world window about the pointer, 10 % a notch
  Ctrl+wheel      move the eye nearer or farther, 10 % a notch, stopping
                  outside the surface
  arrow keys      turn by 5 degrees
  + and -         zoom in and out about the centre
  0 or Home       the view the surface came with
  Space, Esc      play the parameter t or pause it (View > Parameters)
  Alt+Left, Alt+Right
                  back and forward through the views drawn
  F2              show the control panel again
The keys work while the picture's window is active and no edit has the focus.

Options:
  -h, --help     print this help and exit
  -V, --version  print the version and exit
)";

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    // Past this test argv[1] exists; an argc of 0 is covered too.
    if (argc <= 1)
        return std::nullopt;
    const std::string_view option = argv[1];
    if (argc == 2 && (option == "--help" || option == "-h")) {
        out << kUsage << kHelp;
        return 0;
    }
    if (argc == 2 && (option == "--version" || option == "-V")) {
        out << "orvane " << ProgramVersion() << '\n';
        return 0;
    }
    // Only the first character decides: "-a.orvane" is refused, while "./-a.orvane" passes as a
    // file. An empty argument passes too, and SurfaceFileArgument then gives "" as for a bare
    // start.
    if (argc == 2 && !option.starts_with('-'))
        return std::nullopt;  // a surface file, opened once the windows are up
    // Picks the argument to name in the error. If the first is acceptable by itself, the extra one
    // is at fault: "--help x" names x, "a.orvane b.orvane" names b.orvane, but "--foo x" names
    // --foo. Reading argv[2] is valid because an acceptable first argument with argc 2 has already
    // returned.
    const bool known = option == "--help" || option == "-h" || option == "--version" || option == "-V";
    const bool surfaceFile = !option.starts_with('-');
    // An argument may carry a terminal's commands (a stranger's file name): shown escaped.
    err << "orvane: unexpected argument '" << PrintableText(known || surfaceFile ? argv[2] : argv[1]) << "'\n"
        << kUsage;
    return kUsageError;
}

// Looks at the count alone, so "--help" would come back as a file name if the precondition were
// ignored.
std::string SurfaceFileArgument(int argc, const char* const* argv) { return argc == 2 ? argv[1] : ""; }
