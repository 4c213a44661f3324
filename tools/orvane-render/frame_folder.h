#pragma once
// --frames DIR: every frame shown, written as DIR/frame_001.png, frame_002.png, ...

#include "render/bitmap.h"

#include <string>

// After the first failure it writes no more; Error() then says what failed.
class TFrameFolder {
public:
    explicit TFrameFolder(std::string folder);

    // Makes the folder and its parents if missing; false (with Error()) when it cannot.
    bool Make();
    // Writes frame as the next numbered picture.
    void Write(const TBitmap& frame);
    const std::string& Error() const { return error_; }

private:
    std::string folder_;
    int written_ = 0;
    std::string error_;
};
