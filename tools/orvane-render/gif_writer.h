#pragma once
// The frames shown by a render as one animated GIF, frame by frame as they come.

#include "render/bitmap.h"

#include <memory>
#include <string>

// Delays in hundredths of a second: the first frame is held as long as the
// program pauses after it, the build-up runs at a pace one can follow, and the
// last frame is held before the animation starts over.
inline constexpr int kGifFirstDelay = 300;
inline constexpr int kGifFrameDelay = 5;
inline constexpr int kGifLastDelay = 300;

// The file appears whole or not at all. Every frame is quantised to its own
// palette of at most 256 colours (giflib's median cut); the animation loops.
class TGifWriter {
public:
    explicit TGifWriter(std::string path);
    ~TGifWriter();
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;

    // Adds frame as the next picture; after a failure it adds no more.
    void Add(const TBitmap& frame);
    // Writes the last frame and puts the file in place; false (with Error()) when
    // anything failed or no frame was added.
    bool Finish();
    const std::string& Error() const { return error_; }

private:
    struct TQuantisedFrame;
    bool Start(int width, int height);
    bool Put(const TQuantisedFrame& frame, int delay);
    void Fail(const std::string& reason);

    std::string path_;
    struct TState;
    std::unique_ptr<TState> state_;
    std::string error_;
};
