/*
 * Encodes bitmaps as a looping GIF through giflib, one frame behind. Add quantises a frame and
 * holds it as pending; the next Add or Finish writes it, because a frame's delay is stored before
 * its pixels and the last frame has a delay of its own. The first Add opens the file and fixes the
 * picture's size. Only a Finish that succeeds commits the file, and the first failure is kept in
 * error_ and stops all later work.
 */
#include "orvane-render/gif_writer.h"

#include "orvane-render/atomic_file.h"

#include <gif_lib.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

// One frame as the GIF holds it: a palette and an index into it per pixel.
struct TGifWriter::TQuantisedFrame {
    std::vector<GifColorType> Palette;
    std::vector<GifByteType> Indices;
};

// Made by the first Add, so a writer that is given no frame never opens a file.
struct TGifWriter::TState {
    explicit TState(const std::string& path) : File(path) {}
    TAtomicFile File;
    // Null until EGifOpen succeeds and again once Finish has closed it; the destructor relies on
    // this to close the handle exactly once.
    GifFileType* Gif = nullptr;
    int Width = 0;
    int Height = 0;
    // Frames accepted so far, the pending one included.
    int Added = 0;
    std::optional<TQuantisedFrame> Pending;  // written once the next one comes, or at Finish
};

namespace {

// errno of the last write that failed: giflib tells only that one failed, and
// its own calls after the failure may change errno.
int gWriteError = 0;

// giflib's output callback; UserData is the stream Start passes to EGifOpen. Returning fewer bytes
// than count is how giflib learns that the write failed.
int WriteToStream(GifFileType* gif, const GifByteType* bytes, int count)
{
    const std::size_t written =
        std::fwrite(bytes, 1, static_cast<std::size_t>(count), static_cast<std::FILE*>(gif->UserData));
    if (written != static_cast<std::size_t>(count))
        gWriteError = errno;
    return static_cast<int>(written);
}

// A loop count of 0: the animation starts over for ever.
bool PutLoopForever(GifFileType* gif)
{
    static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoopForever[] = {1, 0, 0};
    // The format needs leader, sub-blocks and trailer in this order; the && chain keeps it and
    // stops at the first failure.
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kApplication, kApplication) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// giflib's error in the tool's words: a failed write says why, as the system does.
std::string GifFailure(int error)
{
    // errno is used only for giflib's write errors and only if one was recorded; otherwise
    // giflib's own text is given.
    if ((error == E_GIF_ERR_WRITE_FAILED || error == E_GIF_ERR_DISK_IS_FULL) && gWriteError != 0)
        return std::strerror(gWriteError);
    return GifErrorString(error);
}

}  // namespace

TGifWriter::TGifWriter(std::string path) : path_(std::move(path)) {}

TGifWriter::~TGifWriter()
{
    // Reached with a handle only when Finish did not close it. Closing may still write to the
    // stream, so it must happen here, before state_ and its File are destroyed. Nothing is
    // committed.
    if (state_ && state_->Gif)
        EGifCloseFile(state_->Gif, nullptr);
}

void TGifWriter::Fail(const std::string& reason)
{
    // Keeps the first reason, since later failures are usually its consequences.
    if (error_.empty())
        error_ = "cannot write " + path_ + ": " + reason;
}

bool TGifWriter::Start(int width, int height)
{
    state_ = std::make_unique<TState>(path_);
    if (!state_->File.Open()) {
        Fail(state_->File.Reason());
        return false;
    }
    int error = 0;
    state_->Gif = EGifOpen(state_->File.Stream(), WriteToStream, &error);
    if (!state_->Gif) {
        Fail(GifFailure(error));
        return false;
    }
    state_->Width = width;
    state_->Height = height;
    // Must come before the screen descriptor, which writes the version into the header; delays and
    // looping are extensions of the later GIF version.
    EGifSetGifVersion(state_->Gif, true);
    // The null colour map means there is no global palette: each frame brings its own in Put.
    if (EGifPutScreenDesc(state_->Gif, width, height, 8, 0, nullptr) != GIF_OK || !PutLoopForever(state_->Gif)) {
        Fail(GifFailure(state_->Gif->Error));
        return false;
    }
    return true;
}

void TGifWriter::Add(const TBitmap& frame)
{
    if (!error_.empty())
        return;
    if (!state_ && !Start(frame.Width(), frame.Height()))
        return;
    const std::size_t pixels = static_cast<std::size_t>(frame.Width()) * static_cast<std::size_t>(frame.Height());
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
    for (int y = 0, i = 0; y < frame.Height(); ++y) {
        const std::uint8_t* row = frame.ScanLine(y);
        for (int x = 0; x < frame.Width(); ++x, ++i) {
            // Rows hold blue, green, red per pixel, while GifQuantizeBuffer wants one plane per
            // colour. For x = 2 the bytes read are 6, 7 and 8; i runs on across rows.
            blue[i] = row[3 * x];
            green[i] = row[3 * x + 1];
            red[i] = row[3 * x + 2];
        }
    }
    TQuantisedFrame quantised;
    quantised.Palette.resize(256);
    quantised.Indices.resize(pixels);
    // In and out: giflib is told the most colours allowed and sets it to the number used. The
    // palette keeps 256 entries in any case.
    int colours = 256;
    if (GifQuantizeBuffer(static_cast<unsigned>(frame.Width()), static_cast<unsigned>(frame.Height()), &colours,
                          red.data(), green.data(), blue.data(), quantised.Indices.data(),
                          quantised.Palette.data()) != GIF_OK) {
        Fail("the frame cannot be quantised");
        return;
    }
    // Added still counts only up to the pending frame here, so 1 means that it is the first. With
    // three frames, the second Add writes frame 1 with delay 300, the third writes frame 2 with 5,
    // and Finish writes frame 3 with 300.
    if (state_->Pending && !Put(*state_->Pending, state_->Added == 1 ? kGifFirstDelay : kGifFrameDelay))
        return;
    state_->Pending = std::move(quantised);
    ++state_->Added;
}

bool TGifWriter::Put(const TQuantisedFrame& frame, int delay)
{
    GraphicsControlBlock control{};
    // The frame is left on the screen; as the next one covers the whole picture without
    // transparency, nothing shows through.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // GifMakeMapObject accepts only a power of two, which is why all 256 entries are passed even
    // if fewer are used. giflib copies the map into the image, so ours is freed below; freeing
    // null is harmless there.
    ColorMapObject* palette = GifMakeMapObject(256, frame.Palette.data());
    bool written = palette && EGifPutExtension(state_->Gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
                   EGifPutImageDesc(state_->Gif, 0, 0, state_->Width, state_->Height, false, palette) == GIF_OK;
    for (int y = 0; written && y < state_->Height; ++y) {
        // giflib takes a non-const row, hence the cast. Width and Height are those of the first
        // frame, so every later frame must have the same size.
        auto* row = const_cast<GifByteType*>(frame.Indices.data() + static_cast<std::size_t>(y) * state_->Width);
        written = EGifPutLine(state_->Gif, row, state_->Width) == GIF_OK;
    }
    GifFreeMapObject(palette);
    if (!written)
        Fail(GifFailure(state_->Gif->Error));
    return written;
}

bool TGifWriter::Finish()
{
    if (!state_ && error_.empty())
        Fail("no frame was shown");
    if (!error_.empty())
        return false;
    // A lone frame is both first and last and takes the first one's delay.
    const int lastDelay = state_->Added == 1 ? kGifFirstDelay : kGifLastDelay;
    if (!Put(*state_->Pending, lastDelay))
        return false;
    int error = 0;
    // EGifCloseFile frees the handle even when it fails, so Gif is nulled beforehand to keep the
    // destructor from closing it again.
    const int closed = EGifCloseFile(std::exchange(state_->Gif, nullptr), &error);
    if (closed != GIF_OK) {
        Fail(GifFailure(error));
        return false;
    }
    // Only after the close, which writes the GIF's trailer; committing earlier would put an
    // unfinished file in place.
    if (!state_->File.Commit()) {
        Fail(state_->File.Reason());
        return false;
    }
    return true;
}
