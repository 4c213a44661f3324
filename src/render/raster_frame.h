#pragma once
// What the rasteriser does beyond the picture as always: whether a triangle that
// crosses the picture's edge is clipped to it, and which rows of the picture the
// frame buffer holds, so that a picture larger than the memory it may take is
// drawn band by band. Pixel rows (TPixelPos::y) are always the picture's rows.

struct TRasterFrame {
    // A triangle crossing the picture's edge is drawn clipped to it; false: left
    // out, as always.
    bool ClipEdges = false;
    // The picture's row that the frame buffer's row 0 holds.
    int BandTop = 0;
    // The picture's rows; 0: as many as the frame buffer has. Its columns are always
    // the frame buffer's.
    int PictureHeight = 0;

    friend bool operator==(const TRasterFrame&, const TRasterFrame&) = default;
};
