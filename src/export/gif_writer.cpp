#include "export/gif_writer.h"

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "export/gif_frame_store.h"
#include "export/gif_palette.h"
#include "run/stop_request.h"
#include "render/view3d.h"

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <utility>

struct TGifWriter::TState {
    TGifFrameStore Frames;
};

namespace {

// errno of the last write that failed: giflib tells only that one failed, and
// its own calls after the failure may change errno.
int gWriteError = 0;

int WriteToStream(GifFileType* gif, const GifByteType* bytes, int count)
{
    const std::size_t written =
        std::fwrite(bytes, 1, static_cast<std::size_t>(count), static_cast<std::FILE*>(gif->UserData));
    if (written != static_cast<std::size_t>(count))
        gWriteError = errno;
    return static_cast<int>(written);
}

// giflib's error in the tool's words: a failed write says why, as the system does.
std::string GifFailure(int error)
{
    if ((error == E_GIF_ERR_WRITE_FAILED || error == E_GIF_ERR_DISK_IS_FULL) && gWriteError != 0)
        return std::strerror(gWriteError);
    return GifErrorString(error);
}

// A loop count of 0: the animation starts over for ever.
bool PutLoopForever(GifFileType* gif)
{
    static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kApplication, kApplication) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// The palette's colours and, after them, the transparent entry, in a table of a
// power of two entries as GIF wants.
ColorMapObject* MakeColourMap(const TGifPalette& palette)
{
    const int entries = std::max(2, static_cast<int>(std::bit_ceil(palette.Entries.size() + 1)));
    ColorMapObject* map = GifMakeMapObject(entries, nullptr);
    if (!map)
        return nullptr;
    for (int entry = 0; entry < entries; ++entry) {
        const TPackedColour colour =
            entry < static_cast<int>(palette.Entries.size()) ? palette.Entries[static_cast<std::size_t>(entry)] : 0;
        map->Colors[entry] = {static_cast<GifByteType>(colour >> 16 & 0xFF),
                              static_cast<GifByteType>(colour >> 8 & 0xFF), static_cast<GifByteType>(colour & 0xFF)};
    }
    return map;
}

// One frame as it goes into the file: its rectangle and an entry per pixel.
struct TFrameImage {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<GifByteType> Entries;
};

// The stored frame as palette entries over the picture shown so far (canvas, which it
// updates): a pixel that keeps its entry becomes transparent, and the rectangle shrinks
// to the pixels that do not (one transparent pixel when none is left).
TFrameImage ImageOver(const TStoredFrame& frame, const TGifPalette& palette, GifByteType transparent, int width,
                      std::vector<GifByteType>& canvas)
{
    int top = frame.Height;
    int bottom = -1;
    int left = frame.Width;
    int right = -1;
    std::vector<GifByteType> entries(frame.Ids.size());
    for (int y = 0; y < frame.Height; ++y) {
        GifByteType* shown =
            canvas.data() + static_cast<std::size_t>(frame.Top + y) * static_cast<std::size_t>(width) + frame.Left;
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.Width);
        for (int x = 0; x < frame.Width; ++x) {
            const GifByteType entry = palette.EntryOfId[frame.Ids[row + static_cast<std::size_t>(x)]];
            if (entry == shown[x]) {
                entries[row + static_cast<std::size_t>(x)] = transparent;
                continue;
            }
            entries[row + static_cast<std::size_t>(x)] = shown[x] = entry;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0)
        return {0, 0, 1, 1, {transparent}};
    TFrameImage image{frame.Left + left, frame.Top + top, right - left + 1, bottom - top + 1, {}};
    image.Entries.reserve(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
    for (int y = top; y <= bottom; ++y) {
        const auto start = entries.begin() + static_cast<std::ptrdiff_t>(y) * frame.Width;
        image.Entries.insert(image.Entries.end(), start + left, start + right + 1);
    }
    return image;
}

bool PutImage(GifFileType* gif, const TFrameImage& image, int delay, GifByteType transparent)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = transparent;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK ||
        EGifPutImageDesc(gif, image.Left, image.Top, image.Width, image.Height, false, nullptr) != GIF_OK)
        return false;
    for (int y = 0; y < image.Height; ++y) {
        auto* row = const_cast<GifByteType*>(image.Entries.data() + static_cast<std::size_t>(y) * image.Width);
        if (EGifPutLine(gif, row, image.Width) != GIF_OK)
            return false;
    }
    return true;
}

// Writes the stored frames to an open stream; the reason when it fails.
std::string WriteFrames(const TGifFrameStore& store, const TGifPalette& palette, const TGifTiming& timing,
                        std::FILE* stream)
{
    int error = 0;
    GifFileType* gif = EGifOpen(stream, WriteToStream, &error);
    if (!gif)
        return GifFailure(error);
    ColorMapObject* map = MakeColourMap(palette);
    const auto transparent = static_cast<GifByteType>(palette.Entries.size());
    EGifSetGifVersion(gif, true);
    bool written = map && EGifPutScreenDesc(gif, store.Width(), store.Height(), 8, palette.FixedEntry, map) == GIF_OK &&
                   PutLoopForever(gif);
    GifFreeMapObject(map);
    std::vector<GifByteType> canvas(static_cast<std::size_t>(store.Width()) * static_cast<std::size_t>(store.Height()),
                                    transparent);
    const std::vector<TStoredFrame>& frames = store.Frames();
    for (std::size_t k = 0; written && k < frames.size() && !StopRequested(); ++k) {
        const int delay = k == 0 ? timing.First : k + 1 == frames.size() ? timing.Last : timing.Between;
        written = PutImage(gif, ImageOver(frames[k], palette, transparent, store.Width(), canvas), delay, transparent);
    }
    const std::string reason = written ? "" : GifFailure(gif->Error);
    if (EGifCloseFile(gif, &error) != GIF_OK && written)
        return GifFailure(error);
    return reason;
}

}  // namespace

TGifWriter::TGifWriter(std::string path, TGifTiming timing)
    : path_(std::move(path)), timing_(timing), state_(std::make_unique<TState>())
{
}

TGifWriter::~TGifWriter() = default;

void TGifWriter::Fail(const std::string& reason)
{
    if (error_.empty())
        error_ = WriteFailure(path_, reason);
}

void TGifWriter::Add(const TBitmap& frame)
{
    if (error_.empty() && !state_->Frames.Add(frame))
        Fail("the frames differ in size or have too many colours");
}

bool TGifWriter::Finish()
{
    if (state_->Frames.Frames().empty())
        Fail("no frame was shown");
    if (!error_.empty())
        return false;
    TGifPalette palette;
    std::string reason;
    constexpr TPackedColour kBackground =
        TPackedColour{kBackgroundBlue} | TPackedColour{kBackgroundGreen} << 8 | TPackedColour{kBackgroundRed} << 16;
    if (!state_->Frames.CountLastFrame() || !MakeGifPalette(state_->Frames.Colours(), kBackground, palette, reason)) {
        Fail(reason.empty() ? "the frames have too many colours" : reason);
        return false;
    }
    TAtomicFile file(path_);
    if (!file.Open()) {
        Fail(file.Reason());
        return false;
    }
    reason = WriteFrames(state_->Frames, palette, timing_, file.Stream());
    CheckStopRequest();  // the frames written so far go with the temporary file
    if (reason.empty() && !file.Commit())
        reason = file.Reason();
    if (!reason.empty()) {
        Fail(reason);
        return false;
    }
    return true;
}
