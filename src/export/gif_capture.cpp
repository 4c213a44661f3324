#include "export/gif_capture.h"

TPanelRunResult RunIntoGif(THeadlessPanel& panel, bool animate, TGifWriter& gif,
                           const std::function<void(const TBitmap& frame)>& alsoShown)
{
    const TPanelRunResult run = panel.Run(animate, [&](const TBitmap& frame) {
        if (alsoShown)
            alsoShown(frame);
        gif.Add(frame);
    });
    if (run.FramesShown == 0)
        gif.Add(panel.Frame());  // a fault before the first frame: the picture as it stood
    return run;
}
