#pragma once
// The frames shown by a render as one animated GIF, built from the frames as they come.

#include "render/bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// How long frames are held, in hundredths of a second.
struct TGifTiming {
    int First = 0;
    int Between = 0;
    int Last = 0;
};

// The build-up: the first frame is held as long as the program pauses after it, the
// bands come at a pace one can follow, and the last frame is held before the
// animation starts over.
inline constexpr TGifTiming kBuildUpTiming{300, 5, 300};

// The file appears whole or not at all, and loops for ever. All frames share one
// palette (gif_palette.h); the first frame is whole, every later one only the
// rectangle around the pixels that change, with the pixels that keep their colour
// left transparent.
class TGifWriter {
public:
    explicit TGifWriter(std::string path, TGifTiming timing = kBuildUpTiming);
    ~TGifWriter();
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;

    // Adds frame as the next picture; after a failure it adds no more.
    void Add(const TBitmap& frame);
    // Writes the file and puts it in place; false (with Error()) when anything failed
    // or no frame was added. Throws RenderStopped, leaving nothing, when a stop is
    // asked while it writes (run/stop_request.h).
    bool Finish();
    const std::string& Error() const { return error_; }

private:
    struct TState;
    void Fail(const std::string& reason);

    std::string path_;
    TGifTiming timing_;
    std::unique_ptr<TState> state_;
    std::string error_;
};
