/*
 * Holds the tool's two fixed texts about its own use, a one-line synopsis and the full help;
 * nothing is computed from the code they describe. Facts stated here therefore live in two places
 * and have to be changed together: statuses 0 to 5 repeat exit_status.h, the limit of 4000000
 * facets repeats the message in GridOf, and the rule that the last of a repeated option wins rests
 * on the parser's TakeLast policy. A new option or output format needs an entry in the help and,
 * where it changes the synopsis, in the usage line too.
 */
#include "orvane-render/help_text.h"

// The two literals are joined into one string, so the blank that ends the first is needed to part
// FORMULA from "[--r R]". The text has no line feed at its end, unlike kHelpText, so the code that
// prints it has to supply one. A const array is local to its source file unless declared extern
// beforehand, which is why the header is included here.
const char kUsageLine[] =
    "usage: orvane-render [options] -o FILE.png|.ppm|.gif|.svg|.pdf|.obj|.stl|.ply|- [--] [SURFACE] | --eval FORMULA "
    "[--r R] [--s S] (see --help)";

// A raw string: line breaks, quotes and backslashes appear as typed, and a closing parenthesis
// directly followed by a double quote would end it early. The two frame formulas differ on
// purpose. The turntable divides by N, since a full turn would repeat frame 0: with N = 7, frame 1
// stands at 360 / 7 = 51.43, so 51 degrees. The morph divides by N - 1 to reach both ends of its
// range, hence its minimum of 2: with N = 5 over 0:1, t takes 0, 0.25, 0.5, 0.75 and 1.
const char kHelpText[] = R"(Usage: orvane-render [options] -o FILE
       orvane-render [options] SURFACE -o FILE
       orvane-render [options] -o FILE -- SURFACE
       orvane-render --eval FORMULA [--r R] [--s S] [--strict] [--timeout SECONDS]

Draws the surface exactly as the Orvane program does, without a screen, and
writes the 600 x 600 picture to FILE: PNG when FILE ends in .png, binary PPM
when it ends in .ppm, PNG on standard output when FILE is "-"; with
--animate or --turntable, FILE.gif holds the whole animation; FILE.svg and
FILE.pdf hold the picture as vector shapes, FILE.obj, .stl and .ply the surface
as a triangle mesh. Every option
takes its text exactly as it would be typed into the control panel; an option
not given keeps the panel's default.

SURFACE is a surface file (.orvane), or "-" for standard input: one "key = value"
a line, the keys being the options below without their dashes (x, y, z, x1,
..., light-alfa, dist, and t, t1, t2, j, j1, j2, c, c1, c2) and "name"; a line starting with # is a comment, a value
in double quotes keeps its blanks (a doubled quote inside stands for one; a
value not in quotes holds none), and lines may end in LF, CRLF or CR. A key
the file does not give takes the panel's default (y2 is derived). The file's
texts come first; options override them. A file that cannot be read (with the
system's reason), is not a regular file, is larger than 1 MB, holds no
"key = value" line, or has an unknown or repeated key, a stray double quote, a
NUL byte or invalid UTF-8 (named with its line) ends the tool with status 1
before anything is drawn; what the messages quote of it is shown escaped.

  --x, --y, --z TEXT          the formulas x(r,s), y(r,s), z(r,s)
  --x1, --x2, --y1 TEXT       the world window: left, right, bottom
  --y2 TEXT                   its top; by default derived from the others as
                              the panel does when an edit is left
  --r1, --r2, --s1, --s2 TEXT the ranges of r and s
  --alfa, --beta TEXT         the horizontal and vertical viewing angles in
                              degrees, as typed into the spin edits
  --light-alfa, --light-beta TEXT
                              the light's angles in degrees
  --dist TEXT                 the eye's distance from the origin
  --animate                   build the picture up band by band as Start does,
                              without the pause, and write the last frame; to
                              FILE.gif, every frame shown as an animated GIF
                              (the first held 3 s, then 0.05 s a frame, the
                              last held 3 s; all frames in one palette of
                              at most 255 colours, the background exact)
  --turntable N               write N frames to FILE.gif turning the horizontal
                              angle once round (N from 1 to 360): frame k
                              (from 0) is the full render with --alfa A + the
                              whole degrees nearest to 360 * k / N, A being
                              the angle the surface's text reads as (an angle
                              whose render faults is passed over for the next
                              whole degree, at most 4 times); the GIF loops,
                              one turn in about 6 s
  --t, --j, --c TEXT          the surface's parameters: what the formula
                              variables t, j and c stand for (default 0),
                              each read as the limits are
  --t-range A:B               the range t runs over in a morph (default 0:1;
                              --t1 A --t2 B alike); --j-range and --c-range
                              for j and c
  --morph N                   write N frames to FILE.gif (N from 2 to 3600)
                              with t running over its range: frame k (from
                              0) is the full render with --t set to
                              A + (B - A) * k / (N - 1), formed in extended
                              precision, rounded to a six-byte real as the
                              panel holds a parameter and written as the
                              shortest text the panel reads back to it; the
                              GIF loops, 1/25 s a frame
  --frames DIR                also write every frame put on the screen (or
                              of the turntable or the morph) as DIR/frame_001.png,
                              DIR/frame_002.png, ... (DIR is created if missing)
  -o FILE                     the picture to write (.png, .ppm, or .gif with
                              --animate); "-" for a PNG on standard output.
                              Through a symbolic link the link's target is
                              written, keeping its permissions
  -o FILE.svg, FILE.pdf        the picture as vector shapes: each facet one
                              polygon in its colour, far to near, on a
                              600 x 600 page
  -o FILE.obj, .stl, .ply     the surface as a triangle mesh: 80 by 20 facets
                              over the exact ranges of r and s, corners the
                              facets share one vertex (a facet with a 1e20
                              corner, and a triangle with a corner repeated,
                              are left out and counted); a closed mesh faces
                              outward
  --grid RxS                  the mesh sampled on R by S facets instead; for a
                              picture, r and s sampled in R by S steps
                              instead of 80 by 20 (at most 4000000 facets;
                              what the facet buffer cannot hold is left out
                              and said, as a full buffer is)
  --as-painted                the mesh of exactly the facets the picture
                              paints, the sampler's coordinates bit for bit
                              (they reach one step past the ranges)
  --scale F                   the mesh in millimetres: F per world unit
  --thickness T               the mesh thickened to a closed solid T mm
                              thick; a surface with one side only (a Moebius
                              band) is refused with status 2
  --weld EPS                  the mesh's corners closer than EPS joined first
                              A scale, thickness or weld that would write a
                              coordinate beyond the format's numbers (float32
                              in STL), leave every triangle without area, or
                              leave no triangle is refused with status 2,
                              naming its limit: nothing is written

The picture's options (every one off by default: the picture as always); they
go with a picture (PNG, PPM, GIF, SVG, PDF), not with a mesh:
  --edges clip                a facet that crosses the picture's edge is
                              clipped to it instead of left out (skip: left out)
  --two-sided                 a facet seen from its back is lit as its front
  --colour height|r|s         the facets coloured by z, r or s through the
                              colour map, shaded as the side colours are
                              (sides: the side seen, as always)
  --colour-map viridis|cividis
                              the colour map of --colour (default viridis)
  --colours FRONT,BACK        the colours of the front and the back side, each
                              #rrggbb (default #8febff,#ffbc70)
  --axes box|triad            a box with the named axes, ticks and labels
                              around the surface, or an x-y-z triad in a
                              corner (none: neither)
  --size N                    the picture N by N pixels (300 to 4800), the
                              world window mapped onto it as onto 600
  --smooth 2|4                each pixel the exact average of 2 x 2 or 4 x 4
                              samples (1: one sample, as always)
  --style specified|clear     every option at once: specified, all off; clear,
                              --edges clip --two-sided --colour height
                              --axes triad --grid 160x40. A picture option
                              given after --style overrides it, one given
                              before gives way to it
A surface file may give them too, as the keys edges, two-sided, colour-by,
colour-map, colours, axes, grid, size and smooth (two-sided = on; size may be
"window", which the tool draws at 600); the options override the file's.

  --strict                    ends with status 4 (the picture is still
                              written) on a formula error, a facet buffer that
                              filled up, a number text the panel reads only in
                              part ("4O" reads as 4), a letter of a formula
                              that stands for no variable of the surface and
                              reads as 0 (x, y, z and n), and any other
                              character no formula knows ("@", a comma)
  --timeout SECONDS           end a render, export or evaluation that runs
                              longer, in any phase (status 5, no file
                              written); default: none
  --eval FORMULA              print the formula's value at r = R and s = S
  --r R, --s S                the parameters for --eval (default 0)
  -h, --help                  this text
  -V, --version               the version
  --                          ends the options: what follows is SURFACE

An option's value follows it, or follows it after "=" (--x=sin(r)). A value
may begin with "-" (--x1 -10, --x -r) but may not be one of these options:
"--dist -o x.png" is a missing distance; write --x=-o for such a text. The last
of an option given twice wins.

What went wrong goes to standard error: the first formula error of the render,
a facet buffer that filled up, or the fault that ended the render.

--eval prints the value on one line with 17 significant digits, as C's %.17g
in the C locale (64, 0.10000000000000001, 1e+20), then, only when the formula
engine reports one, its error text on a second line. A fault that ends the
evaluation prints nothing on standard output and its message on standard error.

Exit status:
  0  the picture was written (or the formula evaluated, or the help or version
     printed)
  1  a usage error or a bad surface file: nothing is written
  2  the output cannot be written, standard output included (nothing partial
     is left), or a mesh is refused (see --thickness and --weld)
  3  a fault ended the render or the derivation of y2 (the picture is written
     as it stood, a GIF with the frames shown, at least one), or the evaluation
  4  with --strict: a formula error, a full facet buffer, a number text read
     only in part or a letter read as 0 (the picture or value is written)
  5  the render, export or evaluation ran longer than --timeout: no file is
     written (frames that --frames wrote stay)
SIGINT and SIGTERM end a render or export at once, in any phase, leaving no
file behind, temporary ones included (a finished FILE stays); the tool then
ends by that signal.
)";
