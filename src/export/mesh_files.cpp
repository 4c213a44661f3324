#include "export/mesh_files.h"

#include "export/file_ending.h"
#include "numbers/seventeen_digits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>

namespace {

// The file's bytes gathered a piece at a time and handed on whenever a piece is full:
// a mesh of a fine grid runs to megabytes, which need never stand in memory whole.
class TPieces {
public:
    explicit TPieces(const TBytesTaker& take) : take_(take) { text_.reserve(kPieceBytes + 256); }
    // Where the next bytes are appended; at most a line at a time between calls of Next.
    std::string& Text() { return text_; }
    // Hands the piece on once it is full.
    void Next()
    {
        if (text_.size() >= kPieceBytes)
            Hand();
    }
    // Hands on what is left; false if the taker refused any piece.
    bool Finish()
    {
        Hand();
        return taken_;
    }

private:
    static constexpr std::size_t kPieceBytes = 256 * 1024;
    void Hand()
    {
        if (taken_ && !text_.empty())
            taken_ = take_(text_);
        text_.clear();
    }

    const TBytesTaker& take_;
    std::string text_;
    bool taken_ = true;
};

// A line built in place and appended once: the files run to millions of numbers.
class TLine {
public:
    explicit TLine(std::string_view lead) { Put(lead); }
    void Put(std::string_view text)
    {
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }
    // value with 17 significant digits, as %.17g in the C locale.
    void Put(double value) { end_ = PutSeventeenDigits(end_, value); }
    // A component of a unit normal to six decimals, trailing zeros dropped, formed
    // from integers; anything not within -1 to 1 (a normal left unnormalised) as a float.
    void PutUnit(double value)
    {
        if (!(std::fabs(value) <= 1.0)) {
            end_ = std::to_chars(end_, text_ + sizeof text_, static_cast<float>(value)).ptr;
            return;
        }
        constexpr long kScale = 1000000;
        long scaled = std::lround(value * kScale);
        if (scaled < 0) {
            *end_++ = '-';
            scaled = -scaled;
        }
        *end_++ = static_cast<char>('0' + scaled / kScale);
        long fraction = scaled % kScale;
        if (fraction == 0)
            return;
        *end_++ = '.';
        // Divisions by the constant 10 only: a divisor that changes from digit to digit
        // takes the processor's slow division, six times a number.
        char digits[6];
        for (int i = 5; i >= 0; --i, fraction /= 10)
            digits[i] = static_cast<char>('0' + fraction % 10);
        int count = 6;
        while (digits[count - 1] == '0')
            --count;
        std::memcpy(end_, digits, static_cast<std::size_t>(count));
        end_ += count;
    }
    void Put(std::uint64_t value) { end_ = std::to_chars(end_, text_ + sizeof text_, value).ptr; }
    void AppendTo(TPieces& out)
    {
        *end_++ = '\n';
        out.Text().append(text_, static_cast<std::size_t>(end_ - text_));
        out.Next();
    }

private:
    char text_[160];  // three numbers of at most 24 characters or six of 20, and a lead
    char* end_ = text_;
};

enum class TDigits { Seventeen, Unit };

void AppendTriple(TPieces& out, std::string_view lead, const TVector3& v, TDigits digits = TDigits::Seventeen)
{
    TLine line(lead);
    const double xyz[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            line.Put(" ");
        if (digits == TDigits::Unit)
            line.PutUnit(xyz[i]);
        else
            line.Put(xyz[i]);
    }
    line.AppendTo(out);
}

// Names on one line: a line break or other control character becomes a blank.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return line;
}

bool Obj(const TSurfaceMesh& mesh, std::string_view name, std::string_view units, TPieces& out)
{
    out.Text() += "# Orvane surface mesh: " + std::to_string(mesh.Vertices.size()) + " vertices, " +
                  std::to_string(mesh.Triangles.size()) + " triangles, coordinates in " + std::string(units) + "\n";
    out.Text() += "o " + OneLine(name) + "\n";
    for (const TVector3& v : mesh.Vertices)
        AppendTriple(out, "v ", v);
    // Normals are derived, not the sampler's: six decimals turn them within a millionth
    // of a radian, at a fraction of the cost of the digits that read back exactly.
    for (const TVector3& n : VertexNormals(mesh))
        AppendTriple(out, "vn ", n, TDigits::Unit);
    for (const TTriangle& t : mesh.Triangles) {
        TLine line("f");
        for (const std::uint32_t v : t) {  // OBJ counts from 1; vertex and normal alike
            char digits[24];
            const std::string_view index(digits,
                                         std::to_chars(digits, digits + sizeof digits, std::uint64_t{v} + 1).ptr);
            line.Put(" ");
            line.Put(index);
            line.Put("//");
            line.Put(index);
        }
        line.AppendTo(out);
    }
    return out.Finish();
}

bool Ply(const TSurfaceMesh& mesh, std::string_view name, std::string_view units, TPieces& out)
{
    out.Text() += "ply\nformat ascii 1.0\ncomment Orvane surface mesh: " + OneLine(name) + ", coordinates in " +
                  std::string(units) + "\n";
    out.Text() += "element vertex " + std::to_string(mesh.Vertices.size()) +
                  "\nproperty double x\nproperty double y\nproperty double z\n";
    out.Text() += "element face " + std::to_string(mesh.Triangles.size()) +
                  "\nproperty list uchar uint vertex_indices\nend_header\n";
    for (const TVector3& v : mesh.Vertices)
        AppendTriple(out, "", v);
    for (const TTriangle& t : mesh.Triangles) {
        TLine line("3");
        for (const std::uint32_t v : t) {
            line.Put(" ");
            line.Put(std::uint64_t{v});
        }
        line.AppendTo(out);
    }
    return out.Finish();
}

void AppendFloat32(std::string& out, double value)
{
    const float single = static_cast<float>(value);  // little-endian, as the format's readers take it
    char bytes[4];
    std::memcpy(bytes, &single, 4);
    out.append(bytes, 4);
}

void AppendVector32(std::string& out, const TVector3& v)
{
    AppendFloat32(out, v.x);
    AppendFloat32(out, v.y);
    AppendFloat32(out, v.z);
}

// Binary STL: an 80-byte header that does not begin with "solid" (which would
// announce the text form), the triangle count, then per triangle its unit normal,
// its three corners and two zero bytes.
bool Stl(const TSurfaceMesh& mesh, std::string_view name, std::string_view units, TPieces& out)
{
    constexpr std::size_t kHeaderBytes = 80;
    std::string header = "Orvane surface mesh: " + OneLine(name) + ", float32 " + std::string(units);
    header.resize(kHeaderBytes, ' ');
    out.Text() += header;
    const auto count = static_cast<std::uint32_t>(mesh.Triangles.size());
    char countBytes[4];
    std::memcpy(countBytes, &count, 4);
    out.Text().append(countBytes, 4);
    for (const TTriangle& t : mesh.Triangles) {
        TVector3 n = TriangleNormal(mesh, t);
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        n = length > 0 && std::isfinite(length) ? TVector3{n.x / length, n.y / length, n.z / length} : TVector3{};
        AppendVector32(out.Text(), n);
        for (const std::uint32_t v : t)
            AppendVector32(out.Text(), mesh.Vertices[v]);
        out.Text().append(2, '\0');
        out.Next();
    }
    return out.Finish();
}

}  // namespace

std::optional<TMeshFormat> MeshFormatOfName(std::string_view path)
{
    if (HasEnding(path, ".obj"))
        return TMeshFormat::Obj;
    if (HasEnding(path, ".stl"))
        return TMeshFormat::Stl;
    if (HasEnding(path, ".ply"))
        return TMeshFormat::Ply;
    return std::nullopt;
}

bool WriteMeshFile(const TSurfaceMesh& mesh, TMeshFormat format, std::string_view name, std::string_view units,
                   const TBytesTaker& take)
{
    TPieces out(take);
    switch (format) {
    case TMeshFormat::Obj:
        return Obj(mesh, name, units, out);
    case TMeshFormat::Ply:
        return Ply(mesh, name, units, out);
    case TMeshFormat::Stl:
        break;
    }
    return Stl(mesh, name, units, out);
}

std::string MeshFileBytes(const TSurfaceMesh& mesh, TMeshFormat format, std::string_view name, std::string_view units)
{
    std::string bytes;
    WriteMeshFile(mesh, format, name, units, [&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}
