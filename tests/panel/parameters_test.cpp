// The surface's parameters t, j and c: a parameter reads in a formula exactly as a
// literal of its value would, it moves the meshes as it moves the picture, and a
// surface file keeps it only where it is not the default.

#include "export/mesh_export.h"
#include "export/morph_frames.h"
#include "panel/headless_panel.h"
#include "panel/panel_reading.h"
#include "panel/surface_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// text with every lone letter variable replaced by replacement (the formulas
// below hold t, j and c only as variables, never inside a function's name).
std::string Replaced(std::string text, char variable, const std::string& replacement)
{
    for (std::size_t at = text.find(variable); at != std::string::npos; at = text.find(variable, at)) {
        text.replace(at, 1, replacement);
        at += replacement.size();
    }
    return text;
}

bool SameFrame(const THeadlessPanel& a, const THeadlessPanel& b)
{
    const TBitmap& x = a.Frame();
    const TBitmap& y = b.Frame();
    for (int row = 0; row < x.Height(); ++row)
        if (std::memcmp(x.ScanLine(row), y.ScanLine(row), 3 * static_cast<std::size_t>(x.Width())) != 0)
            return false;
    return true;
}

TEST(Parameters, AParameterDrawsAsALiteralOfItsValueInParentheses)
{
    struct Case {
        const char* Name;
        char Variable;
        std::optional<std::string> TGivenTexts::*Value;
        const char* X;
        const char* Z;
    };
    const Case cases[] = {
        {"t in a factor", 't', &TGivenTexts::T, "sin(r)*(4+t*cos(s))", "2*sin(s)"},
        {"j in a sum", 'j', &TGivenTexts::J, "sin(r)*(4+2*cos(s))", "2*sin(s)+j"},
        {"c in a power and a function", 'c', &TGivenTexts::C, "sin(r)*(4+2*sin(s))", "2*sin(s)*exp(c)^2"},
    };
    for (const Case& c : cases)
        for (const char* value : {"0.5", "0.25", "2", "-3"}) {
            SCOPED_TRACE(std::string(c.Name) + " = " + value);
            TGivenTexts withVariable;
            withVariable.X = c.X;
            withVariable.Z = c.Z;
            withVariable.*c.Value = value;
            TGivenTexts withLiteral;
            withLiteral.X = Replaced(c.X, c.Variable, std::string("(") + value + ")");
            withLiteral.Z = Replaced(c.Z, c.Variable, std::string("(") + value + ")");
            THeadlessPanel variable, literal;
            variable.Apply(withVariable);
            literal.Apply(withLiteral);
            const TPanelRunResult drawn = variable.Run(false, nullptr);
            EXPECT_EQ(drawn.FaultMessage, "");
            literal.Run(false, nullptr);
            EXPECT_TRUE(SameFrame(variable, literal));
        }
}

TEST(Parameters, MeshesFollowTheParameters)
{
    TPanelTexts texts;
    texts.Z = "t+j*c";
    texts.T = "2";
    texts.J = "3";
    texts.C = "0.5";
    for (const bool painted : {false, true}) {
        TMeshOptions options;
        options.AsPainted = painted;
        const TMeshExport made = MakeMesh(texts, options);
        ASSERT_FALSE(made.Sampled.Mesh.Vertices.empty());
        for (const TVector3& v : made.Sampled.Mesh.Vertices)
            ASSERT_EQ(v.z, 3.5);
    }
}

TEST(Parameters, SurfaceFilesNameOnlyParametersThatAreNotTheDefaults)
{
    const std::string plain = WriteSurfaceFile(TPanelTexts{}, "");
    for (const char* key : {"\nt =", "\nj =", "\nc =", "\nt1 =", "\nt2 ="})
        EXPECT_EQ(plain.find(key), std::string::npos) << key;
    TPanelTexts moving;
    moving.T = "0.5";
    moving.T1 = "-1";
    moving.C2 = "2.5";
    const std::string file = WriteSurfaceFile(moving, "Moving");
    EXPECT_NE(file.find("\nt = 0.5\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nt1 = -1\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nc2 = 2.5\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("\nj ="), std::string::npos) << file;
    const TSurfaceFile read = ParseSurfaceFile(file, "moving.orvane");
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(WithGiven(TPanelTexts{}, read.Texts), moving);
    // A file without them reads as the defaults; a bad one names file and line.
    EXPECT_EQ(ParseSurfaceFile("x = r\n", "old.orvane").Texts.T, std::optional<std::string>("0"));
    EXPECT_EQ(ParseSurfaceFile("x = r\nt = \"0.5\n", "bad.orvane").Error,
              "bad.orvane:2: the value of \"t\" opens a double quote it does not close");
}

TEST(Parameters, MorphValuesRunOverTheRangeAsThePanelHoldsThem)
{
    EXPECT_EQ(MorphValueText(0, 1, 0, 5), "0");
    EXPECT_EQ(MorphValueText(0, 1, 1, 5), "0.25");
    EXPECT_EQ(MorphValueText(0, 1, 4, 5), "1");
    EXPECT_EQ(MorphValueText(2, -2, 3, 5), "-1");  // a range given backwards runs backwards
    for (int k = 0; k < 60; ++k) {
        const std::string text = MorphValueText(-3.14, 3.14, k, 60);
        const long double ideal = -3.14L + 6.28L * k / 59;
        EXPECT_NEAR(static_cast<double>(ReadLimitText(text)), static_cast<double>(ideal), 1e-11) << text;
        EXPECT_EQ(ReadLimitText(text), ReadLimitText(text + "0"));  // the text is the value's, not a rounding
    }
}

}  // namespace
