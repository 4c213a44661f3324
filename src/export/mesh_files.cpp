#include "export/mesh_files.h"

#include "numbers/seventeen_digits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The file's bytes gathered a piece at a time and handed on whenever a piece is full:
// a mesh of a fine grid runs to megabytes, which need never stand in memory whole.
// Lines are written straight into the piece.
class TPieces {
public:
    static constexpr std::size_t kLineBytes = 256;  // the longest line a writer may start

    explicit TPieces(const TBytesTaker& take) : take_(take), bytes_(new char[kPieceBytes + kLineBytes]) {}
    // Where a line of at most kLineBytes is written; LineEnd then takes its end.
    char* LineStart() { return bytes_.get() + size_; }
    void LineEnd(const char* end)
    {
        size_ = static_cast<std::size_t>(end - bytes_.get());
        if (size_ >= kPieceBytes)
            Hand();
    }
    // Text of any length (a header with the object's name).
    void Append(std::string_view text)
    {
        while (!text.empty()) {
            const std::size_t room = kPieceBytes + kLineBytes - size_;
            const std::size_t part = text.size() < room ? text.size() : room;
            std::memcpy(bytes_.get() + size_, text.data(), part);
            text.remove_prefix(part);
            LineEnd(bytes_.get() + size_ + part);
        }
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
        if (taken_ && size_ > 0)
            taken_ = take_(std::string_view(bytes_.get(), size_));
        size_ = 0;
    }

    const TBytesTaker& take_;
    std::unique_ptr<char[]> bytes_;  // a piece and room for one more line beyond it
    std::size_t size_ = 0;           // below kPieceBytes between lines
    bool taken_ = true;
};

// A line written in place at the end of the file's piece: the files run to millions
// of numbers.
class TLine {
public:
    TLine(TPieces& out, std::string_view lead) : out_(out), end_(out.LineStart()) { Put(lead); }
    void Put(char c) { *end_++ = c; }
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
            end_ = std::to_chars(end_, end_ + 24, static_cast<float>(value)).ptr;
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
    void Put(std::uint64_t value) { end_ = std::to_chars(end_, end_ + 20, value).ptr; }
    // An OBJ face corner, "v//v": the vertex and its normal share a number.
    void PutCorner(std::uint64_t number)
    {
        char* const digits = end_;
        end_ = std::to_chars(end_, end_ + 20, number).ptr;
        const auto length = static_cast<std::size_t>(end_ - digits);
        *end_++ = '/';
        *end_++ = '/';
        std::memmove(end_, digits, length);
        end_ += length;
    }
    void End()
    {
        *end_++ = '\n';
        out_.LineEnd(end_);
    }

private:
    TPieces& out_;
    char* end_;  // at most kLineBytes past the start: a lead and three numbers of at most 24 characters
};

enum class TDigits { Seventeen, Unit };

void AppendTriple(TPieces& out, std::string_view lead, const TVector3& v, TDigits digits = TDigits::Seventeen)
{
    TLine line(out, lead);
    const double xyz[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            line.Put(' ');
        if (digits == TDigits::Unit)
            line.PutUnit(xyz[i]);
        else
            line.Put(xyz[i]);
    }
    line.End();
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
    out.Append("# Orvane surface mesh: " + std::to_string(mesh.Vertices.size()) + " vertices, " +
               std::to_string(TriangleCount(mesh)) + " triangles, coordinates in " + std::string(units) + "\n");
    out.Append("o " + OneLine(name) + "\n");
    for (const TVector3& v : mesh.Vertices)
        AppendTriple(out, "v ", v);
    // Normals are derived, not the sampler's: six decimals turn them within a millionth
    // of a radian, at a fraction of the cost of the digits that read back exactly.
    for (const TVector3& n : VertexNormals(mesh))
        AppendTriple(out, "vn ", n, TDigits::Unit);
    ForEachTriangle(mesh, [&out](const TTriangle& t) {
        TLine line(out, "f");
        for (const std::uint32_t v : t) {  // OBJ counts from 1
            line.Put(' ');
            line.PutCorner(std::uint64_t{v} + 1);
        }
        line.End();
    });
    return out.Finish();
}

bool Ply(const TSurfaceMesh& mesh, std::string_view name, std::string_view units, TPieces& out)
{
    out.Append("ply\nformat ascii 1.0\ncomment Orvane surface mesh: " + OneLine(name) + ", coordinates in " +
               std::string(units) + "\n");
    out.Append("element vertex " + std::to_string(mesh.Vertices.size()) +
               "\nproperty double x\nproperty double y\nproperty double z\n");
    out.Append("element face " + std::to_string(TriangleCount(mesh)) +
               "\nproperty list uchar uint vertex_indices\nend_header\n");
    for (const TVector3& v : mesh.Vertices)
        AppendTriple(out, "", v);
    ForEachTriangle(mesh, [&out](const TTriangle& t) {
        TLine line(out, "3");
        for (const std::uint32_t v : t) {
            line.Put(' ');
            line.Put(std::uint64_t{v});
        }
        line.End();
    });
    return out.Finish();
}

char* PutFloat32(char* out, double value)
{
    const float single = static_cast<float>(value);  // little-endian, as the format's readers take it
    std::memcpy(out, &single, 4);
    return out + 4;
}

char* PutVector32(char* out, const TVector3& v) { return PutFloat32(PutFloat32(PutFloat32(out, v.x), v.y), v.z); }

// Binary STL: an 80-byte header that does not begin with "solid" (which would
// announce the text form), the triangle count, then per triangle its unit normal,
// its three corners and two zero bytes.
bool Stl(const TSurfaceMesh& mesh, std::string_view name, std::string_view units, TPieces& out)
{
    constexpr std::size_t kHeaderBytes = 80;
    std::string header = "Orvane surface mesh: " + OneLine(name) + ", float32 " + std::string(units);
    header.resize(kHeaderBytes, ' ');
    out.Append(header);
    const auto count = static_cast<std::uint32_t>(TriangleCount(mesh));
    char countBytes[4];
    std::memcpy(countBytes, &count, 4);
    out.Append(std::string_view(countBytes, 4));
    ForEachTriangle(mesh, [&](const TTriangle& t) {
        char* record = PutVector32(out.LineStart(), TriangleDirection(mesh, t));  // 50 bytes: a "line" of the file
        for (const std::uint32_t v : t)
            record = PutVector32(record, mesh.Vertices[v]);
        *record++ = 0;
        *record++ = 0;
        out.LineEnd(record);
    });
    return out.Finish();
}

}  // namespace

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
