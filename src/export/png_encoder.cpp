#include "export/png_encoder.h"

#include <libdeflate.h>

#include <emmintrin.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace {

// Bits appended from the least significant end, as deflate packs them, into room
// made beforehand for the longest stream the rows can give and left unwritten
// (its pages are never touched beyond what the stream uses).
class TBitWriter {
public:
    explicit TBitWriter(std::size_t room) : room_(new std::uint8_t[room]), next_(room_.get()) {}

    // At most 32 bits at a time.
    void Put(std::uint32_t bits, int count)
    {
        buffer_ |= std::uint64_t{bits} << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            const std::uint8_t word[4] = {static_cast<std::uint8_t>(buffer_), static_cast<std::uint8_t>(buffer_ >> 8),
                                          static_cast<std::uint8_t>(buffer_ >> 16),
                                          static_cast<std::uint8_t>(buffer_ >> 24)};
            std::memcpy(next_, word, sizeof word);
            next_ += sizeof word;
            buffer_ >>= 32;
            filled_ -= 32;
        }
    }
    // Pads the last byte with zero bits and appends the bytes to out.
    void FlushTo(std::vector<std::uint8_t>& out)
    {
        for (; filled_ > 0; filled_ -= 8, buffer_ >>= 8)
            *next_++ = static_cast<std::uint8_t>(buffer_);
        filled_ = 0;
        out.insert(out.end(), room_.get(), next_);
    }

private:
    std::unique_ptr<std::uint8_t[]> room_;
    std::uint8_t* next_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

struct TCode {
    std::uint16_t Bits = 0;  // reversed: ready to put least significant bit first
    std::uint8_t Length = 0;
};

constexpr std::uint16_t Reversed(unsigned code, int length)
{
    unsigned reversed = 0;
    for (int bit = 0; bit < length; ++bit)
        reversed |= (code >> bit & 1u) << (length - 1 - bit);
    return static_cast<std::uint16_t>(reversed);
}

// Deflate's fixed Huffman codes of literals and lengths (symbols 0 to 287), made while
// compiling, so that a process that starts spends nothing on them.
constexpr std::array<TCode, 288> FixedCodes()
{
    std::array<TCode, 288> codes{};
    for (unsigned symbol = 0; symbol < 288; ++symbol) {
        unsigned code = 0;
        int length = 0;
        if (symbol < 144) {
            code = 0x30 + symbol, length = 8;
        } else if (symbol < 256) {
            code = 0x190 + symbol - 144, length = 9;
        } else if (symbol < 280) {
            code = symbol - 256, length = 7;
        } else {
            code = 0xC0 + symbol - 280, length = 8;
        }
        codes[symbol] = {Reversed(code, length), static_cast<std::uint8_t>(length)};
    }
    return codes;
}

constexpr std::array<TCode, 288> kCodes = FixedCodes();

// The first length or distance of each code, and its extra bits.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kMaxMatch = 258;
constexpr int kMinMatch = 3;
constexpr int kMaxDistance = 32768;

// A distance's code, extra bits and their value, put as one piece.
struct TDistanceCode {
    std::uint32_t Bits = 0;
    int Length = 0;
};

TDistanceCode DistanceCode(int distance)
{
    int code = 29;
    while (kDistanceBase[code] > distance)
        --code;
    return {std::uint32_t{Reversed(static_cast<unsigned>(code), 5)} |
                static_cast<std::uint32_t>(distance - kDistanceBase[code]) << 5,
            5 + kDistanceExtra[code]};
}

// The deflate stream of the unfiltered rows and their Adler-32 sums.
class TRowCompressor {
public:
    TRowCompressor(TBitWriter& bits, int width) : bits_(bits), width_(width)
    {
        const int stride = 3 * width + 1;
        if (stride <= kMaxDistance)
            up_ = DistanceCode(stride);
        left_ = DistanceCode(3);
    }

    void Row(const std::uint8_t* row, const std::uint8_t* above);
    void End()
    {
        Flush();
        Literal(256);
    }

private:
    enum class TMode { None, Left, Up };

    void Literal(unsigned symbol) { bits_.Put(kCodes[symbol].Bits, kCodes[symbol].Length); }
    void Match(int length, const TDistanceCode& distance);
    void Flush();

    TBitWriter& bits_;
    int width_;
    TDistanceCode up_;    // the pixel above: one row and its filter byte back
    TDistanceCode left_;  // the pixel to the left
    TMode mode_ = TMode::None;
    int pending_ = 0;  // bytes repeated in the current mode, not yet put
};

// Each match length's code and extra bits, put as one piece.
constexpr std::array<TDistanceCode, kMaxMatch + 1> LengthCodes()
{
    std::array<TDistanceCode, kMaxMatch + 1> codes{};
    for (int length = kMinMatch; length <= kMaxMatch; ++length) {
        int code = 28;
        while (kLengthBase[code] > length)
            --code;
        const TCode& symbol = kCodes[static_cast<std::size_t>(257 + code)];
        codes[static_cast<std::size_t>(length)] = {
            std::uint32_t{symbol.Bits} | static_cast<std::uint32_t>(length - kLengthBase[code]) << symbol.Length,
            symbol.Length + kLengthExtra[code]};
    }
    return codes;
}

constexpr std::array<TDistanceCode, kMaxMatch + 1> kLengthCodes = LengthCodes();

void TRowCompressor::Match(int length, const TDistanceCode& distance)
{
    // At most 8 + 5 bits of length and 5 + 13 of distance: two pieces.
    const TDistanceCode& code = kLengthCodes[static_cast<std::size_t>(length)];
    bits_.Put(code.Bits, code.Length);
    bits_.Put(distance.Bits, distance.Length);
}

void TRowCompressor::Flush()
{
    const TDistanceCode& distance = mode_ == TMode::Up ? up_ : left_;
    while (pending_ > 0) {
        // No piece may be shorter than the shortest match.
        int piece = pending_ > kMaxMatch && pending_ < kMaxMatch + kMinMatch ? pending_ - kMinMatch : pending_;
        piece = piece > kMaxMatch ? kMaxMatch : piece;
        Match(piece, distance);
        pending_ -= piece;
    }
    mode_ = TMode::None;
}

bool SamePixel(const std::uint8_t* a, const std::uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// The number of whole pixels from a and b on that agree, up to pixels; sixteen
// bytes compared at a time.
int AgreeingPixels(const std::uint8_t* a, const std::uint8_t* b, int pixels)
{
    const std::size_t bytes = 3 * static_cast<std::size_t>(pixels);
    std::size_t agreeing = 0;
    while (agreeing + 16 <= bytes) {
        const __m128i bytesA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + agreeing));
        const __m128i bytesB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + agreeing));
        const auto equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytesA, bytesB)));
        if (equal != 0xFFFFu)
            return static_cast<int>((agreeing + static_cast<std::size_t>(std::countr_one(equal))) / 3);
        agreeing += 16;
    }
    while (agreeing < bytes && a[agreeing] == b[agreeing])
        ++agreeing;
    return static_cast<int>(agreeing / 3);
}

void TRowCompressor::Row(const std::uint8_t* row, const std::uint8_t* above)
{
    const bool upReaches = above != nullptr && up_.Length > 0;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(width_);
    // Most rows of a picture are the row above again (the ground above and below the
    // figure): the library's compare of the whole row is the quickest way to see it.
    if (upReaches && width_ > 0 && std::memcmp(row, above, rowBytes) == 0) {
        if (mode_ != TMode::Up)
            Flush();
        mode_ = TMode::Up;
        pending_ += static_cast<int>(rowBytes) + 1;
        return;
    }
    // The filter byte, 0 in every row, repeats the one above.
    if (upReaches && (mode_ == TMode::Up || (width_ > 0 && SamePixel(row, above)))) {
        if (mode_ != TMode::Up)
            Flush();
        mode_ = TMode::Up;
        ++pending_;
    } else {
        Flush();
        Literal(0);
    }
    int x = 0;
    while (x < width_) {
        const std::uint8_t* pixel = row + 3 * x;
        if (mode_ != TMode::None) {
            const int repeated = mode_ == TMode::Up ? AgreeingPixels(pixel, above + 3 * x, width_ - x)
                                                    : AgreeingPixels(pixel, pixel - 3, width_ - x);
            pending_ += 3 * repeated;
            x += repeated;
            if (x == width_)
                break;
            Flush();
            pixel = row + 3 * x;
        }
        if (upReaches && SamePixel(pixel, above + 3 * x)) {
            mode_ = TMode::Up;
        } else if (x > 0 && SamePixel(pixel, pixel - 3)) {
            mode_ = TMode::Left;
        } else {
            Literal(pixel[2]);
            Literal(pixel[1]);
            Literal(pixel[0]);
        }
        pending_ = mode_ == TMode::None ? 0 : 3;
        ++x;
    }
}

// The red less the blue of a row's pixels. Sixteen pixels are three blocks of
// sixteen bytes, in which the blues and the reds sit at three patterns of places
// (every third byte from 0, 1 or 2); the masked bytes are summed by _mm_sad_epu8.
std::int64_t RedLessBlue(const std::uint8_t* row, int width)
{
    const __m128i from0 = _mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1);
    const __m128i from1 = _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0);
    const __m128i from2 = _mm_setr_epi8(0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0);
    const __m128i zero = _mm_setzero_si128();
    __m128i reds = zero;
    __m128i blues = zero;
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const auto* block = reinterpret_cast<const __m128i*>(row + 3 * x);
        const __m128i first = _mm_loadu_si128(block);
        const __m128i second = _mm_loadu_si128(block + 1);
        const __m128i third = _mm_loadu_si128(block + 2);
        blues = _mm_add_epi64(blues, _mm_sad_epu8(_mm_and_si128(first, from0), zero));
        blues = _mm_add_epi64(blues, _mm_sad_epu8(_mm_and_si128(second, from2), zero));
        blues = _mm_add_epi64(blues, _mm_sad_epu8(_mm_and_si128(third, from1), zero));
        reds = _mm_add_epi64(reds, _mm_sad_epu8(_mm_and_si128(first, from2), zero));
        reds = _mm_add_epi64(reds, _mm_sad_epu8(_mm_and_si128(second, from1), zero));
        reds = _mm_add_epi64(reds, _mm_sad_epu8(_mm_and_si128(third, from0), zero));
    }
    std::int64_t lanes[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), reds);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes + 2), blues);
    std::int64_t total = lanes[0] + lanes[1] - lanes[2] - lanes[3];
    for (; x < width; ++x)
        total += row[3 * x + 2] - row[3 * x];
    return total;
}

constexpr std::uint32_t kAdlerModulus = 65521;

// The Adler-32 sum of bytes a then bytes b, from the sums of each alone and the
// length of b: b's bytes each gain a's first half in the second, once per byte of b.
std::uint32_t Adler32OfBoth(std::uint32_t a, std::uint32_t b, std::size_t lengthOfB)
{
    const std::uint64_t length = lengthOfB % kAdlerModulus;
    const std::uint64_t firstA = a & 0xFFFF;
    const std::uint64_t first = (firstA + (b & 0xFFFF) + kAdlerModulus - 1) % kAdlerModulus;
    const std::uint64_t second = (length * firstA + (a >> 16) + (b >> 16) + kAdlerModulus - length) % kAdlerModulus;
    return static_cast<std::uint32_t>(second << 16 | first);
}

// The Adler-32 sum of the rows as the PNG stores them (a filter byte 0, then red,
// green, blue): the sum of the frame buffer's rows (blue first) gives the same first
// half, and swapping red and blue moves each pair two places, which changes the second
// half by twice the red less the blue. A row that repeats the row above adds what that
// one added, so only the rows that differ are summed byte by byte.
std::uint32_t RowsAdler32(const TBitmap& frame)
{
    const std::uint8_t zero = 0;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(frame.Width());
    std::uint32_t sum = 1;
    std::int64_t redLessBlue = 0;
    std::uint32_t rowSum = 1;
    std::int64_t rowRedLessBlue = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* row = frame.ScanLine(y);
        if (y == 0 || std::memcmp(row, frame.ScanLine(y - 1), rowBytes) != 0) {
            rowSum = libdeflate_adler32(libdeflate_adler32(1, &zero, 1), row, rowBytes);
            rowRedLessBlue = RedLessBlue(row, frame.Width());
        }
        sum = Adler32OfBoth(sum, rowSum, rowBytes + 1);
        redLessBlue += rowRedLessBlue;
    }
    const std::int64_t shift = (2 * redLessBlue) % kAdlerModulus + kAdlerModulus;
    const auto second = static_cast<std::uint32_t>((std::int64_t{sum >> 16} + shift) % kAdlerModulus);
    return second << 16 | (sum & 0xFFFF);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, type and data, and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& png, const char (&type)[5], const std::vector<std::uint8_t>& data)
{
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian(png, static_cast<std::uint32_t>(libdeflate_crc32(0, png.data() + start, png.size() - start)));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const TBitmap& frame)
{
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(frame.Width()));
    PutBigEndian(header, static_cast<std::uint32_t>(frame.Height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, deflate, filters, no interlace

    std::vector<std::uint8_t> stream{0x78, 0x01};  // deflate in a 32 KB window, fastest
    {
        // No byte of the rows costs more than a literal's nine bits; the block's
        // header and end, the last match and the padding fit in the eight spare.
        const std::size_t rowBytes = 3 * static_cast<std::size_t>(frame.Width()) + 1;
        TBitWriter bits(rowBytes * static_cast<std::size_t>(frame.Height()) * 9 / 8 + 8);
        bits.Put(1, 1);  // the last block
        bits.Put(1, 2);  // fixed Huffman codes
        TRowCompressor compressor(bits, frame.Width());
        for (int y = 0; y < frame.Height(); ++y)
            compressor.Row(frame.ScanLine(y), y > 0 ? frame.ScanLine(y - 1) : nullptr);
        compressor.End();
        bits.FlushTo(stream);
    }
    PutBigEndian(stream, RowsAdler32(frame));

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(stream.size() + 64);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", stream);
    PutChunk(png, "IEND", {});
    return png;
}
