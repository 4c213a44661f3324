/*
 * Builds the texts that explain the program to its user: three HTML pages and one plain tooltip.
 * The functions share no state and can be called in any order, and each returns a fresh string.
 * The formula page is assembled in a loop from the engine's table of messages, whose texts pass
 * through Escaped on the way. Apart from that table and the program's version, the facts on keys,
 * ranges and defaults are written out by hand, so they must be changed along with the code they
 * describe.
 */
#include "program/help_texts.h"

#include "formula/formula_errors.h"
#include "program/program_identity.h"

#include <string_view>

namespace {

// Makes plain text fit to stand between HTML tags. It reads the input once and writes to a
// separate string, so the ampersand of a replacement is not escaped a second time: a<b becomes
// a&lt;b and stays so. Quotes pass unchanged, so the result is meant for element content, not for
// attribute values. Empty text gives an empty string.
std::string Escaped(std::string_view text)
{
    std::string html;
    for (char c : text) {
        switch (c) {
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '&':
            html += "&amp;";
            break;
        // The bytes of accented UTF-8 letters, as in the Czech engine texts, come through here one
        // by one. None of them can equal the three ASCII characters above, so no letter is torn
        // apart.
        default:
            html += c;
        }
    }
    return html;
}

}  // namespace

std::string FormulaHelpHtml()
{
    // This literal is HTML already and does not go through Escaped, so its character references
    // are written by hand. It ends inside an open table, just after the header row, so that the
    // loop's rows land in that table. A closing parenthesis directly followed by a double quote
    // would end the raw string early.
    std::string html = R"(<h2>Formulas</h2>
<p>The three edits x(r,s), y(r,s) and z(r,s) each hold a formula in the two
parameters <b>r</b> and <b>s</b>. Upper and lower case are the same.</p>
<h3>Syntax</h3>
<ul>
<li>Numbers: digits with an optional point, such as <code>2</code>, <code>0.5</code>, <code>3.</code>
(no exponent).</li>
<li>Operators: <code>+ - * / ^</code> (power) and parentheses. Write every product with
<code>*</code>: <code>2*r</code>, not <code>2r</code>. Put a negative operand in parentheses:
<code>2^(-1)</code>, not <code>2^-1</code>.</li>
<li>Variables <code>r</code> and <code>s</code>; the constant <code>pi</code>. The letters
<code>x y z t j c n</code> are accepted and stand for 0.</li>
</ul>
<h3>Functions</h3>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>Function</th><th>Meaning</th></tr>
<tr><td><code>sin(a)</code>, <code>cos(a)</code>, <code>tan(a)</code></td><td>sine, cosine, tangent (radians)</td></tr>
<tr><td><code>arcsin(a)</code>, <code>arccos(a)</code>, <code>arctan(a)</code></td><td>their inverses</td></tr>
<tr><td><code>exp(a)</code>, <code>ln(a)</code></td><td>e to the power a, natural logarithm</td></tr>
<tr><td><code>sqr(a)</code>, <code>sqrt(a)</code></td><td>square, square root</td></tr>
<tr><td><code>abs(a)</code></td><td>absolute value</td></tr>
<tr><td><code>fa(a)</code></td><td>factorial of a whole number a &ge; 1. The f skips the one character
after it, whatever it is: <code>fa(5)</code> and <code>f!5</code> are 120, while <code>f(5)</code>
cannot be read</td></tr>
</table>
<h3>Messages</h3>
<p>Where a formula cannot be evaluated, the facet gets the coordinate 1e20 and the
status line under the panel names the first such place, for example
<code>z(r,s): Záporný argument logaritmu (negative argument of the logarithm) at r = -3.14, s = 3.14</code>.
A formula that cannot be read at all is named without a point. The texts are
the formula engine's own:</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>Text</th><th>Meaning</th><th>Given for</th></tr>
)";
    // One row for each entry, in the table's order: a message added to kEngineTexts shows up here
    // without a change to this function.
    for (const TEngineText& error : kEngineTexts) {
        // The cells follow the order of the header row above: Text, Meaning, Given for.
        html += "<tr><td>" + Escaped(error.Text) + "</td><td>" + Escaped(error.Meaning) + "</td><td>" +
                Escaped(error.GivenFor) + "</td></tr>\n";
    }
    // Closes the table that the first literal left open, so it has to come after the loop.
    html += R"(</table>
<p>An overflow, a division by zero or an invalid operation outside the formulas
(a limit too large, a world window of zero width) stops the render with a message
box; the status line then says that the picture shown is from before.</p>
)";
    return html;
}

// The angle ranges given here, 0 to 359 and -90 to 90, also stand in the tooltips of the two
// viewing angles in panel_hints.cpp; a change to one needs the other.
std::string ViewHelpHtml()
{
    return R"(<h2>Mouse and Keys</h2>
<p>Every view reached by hand is written into the panel as you would type it (the
angles, the world window, the eye distance) and drawn at once: Save Surface As
keeps it, and orvane-render draws the same picture from the file.</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>On the picture</th><th>Does</th></tr>
<tr><td>drag with the left button</td><td>turns the surface: across the whole picture about half a
turn; the horizontal angle goes round 0 to 359, the vertical one from -90 (from below) to 90
(from above). With Shift both snap to steps of 5. An angle the camera cannot show (half a turn
at some heights) is stepped over.</td></tr>
<tr><td>Ctrl+drag, or drag with the middle button</td><td>moves the world window with the pointer</td></tr>
<tr><td>wheel</td><td>zooms the world window about the point under the pointer, 10 % a notch</td></tr>
<tr><td>Ctrl+wheel</td><td>moves the eye nearer or farther, 10 % a notch, stopping outside the surface</td></tr>
<tr><td>arrow keys (while no edit has the focus)</td><td>turn by 5 degrees</td></tr>
<tr><td><code>+</code> and <code>-</code></td><td>zoom in and out about the centre</td></tr>
<tr><td><code>0</code> or Home</td><td>the view the surface came with (its file's, or the defaults)</td></tr>
<tr><td>Space</td><td>plays the parameter t over its range, or pauses it (View &gt; Parameters)</td></tr>
<tr><td>Esc, or a drag</td><td>pauses Play where t stands</td></tr>
<tr><td>F2 (and the context menu)</td><td>shows the control panel again</td></tr>
</table>
<p><b>View</b> menu (and the picture's context menu): Default (30/25), Front, Side, Top and
Bottom set the angles; Reset View goes back to the surface's own view; Back (Alt+Left) and
Forward (Alt+Right) go through the views drawn, a whole drag being one step. The top edge of
the world window follows from the others as leaving the y edit does; zooming stops where its
two decimals could no longer keep the picture's proportions.</p>
)";
}

std::string PictureHint()
{
    // Plain text, not HTML: the \n makes the one line break, while the two source lines of the
    // literal simply join. The dots between the items are not ASCII, so the source's encoding must
    // be kept.
    return "Drag: turn (Shift: steps of 5)  ·  Ctrl+drag or middle drag: pan  ·  wheel: zoom  ·  "
           "Ctrl+wheel: eye distance\nArrows turn, + and - zoom, 0 or Home: the surface's own view";
}

std::string AboutHtml()
{
    // The version goes in without Escaped and is therefore read as HTML. Joining it to the heading
    // first gives a std::string, to which the raw literal can then be added.
    return "<h2>Orvane " + ProgramVersion() + R"(</h2>
<p>Draws parametric surfaces: three formulas in r and s, sampled into facets,
sorted by their distance from the eye and painted flat-shaded under a central
projection.</p>
<p>Copyright &copy; 2026 Orvane developers.<br>
Released under the MIT licence: free to use, copy, modify and distribute, without
warranty. The licence's full text comes with the program (LICENSE).</p>
)";
}
