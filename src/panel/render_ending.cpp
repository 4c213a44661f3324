#include "panel/render_ending.h"

#include "panel/render_status.h"

namespace {

// The words that differ between the two renders.
struct TRenderWords {
    const char* Ended;         // follows the fault's message
    const char* PictureShown;  // ends every sentence: which picture the view holds now
};

constexpr TRenderWords kFullRenderWords{" ended the render", ": the picture shown is from before it."};
// Start shows a frame per band, so what stays up is the last frame drawn.
constexpr TRenderWords kStartWords{" ended Start", ": the picture shown is the last frame before it."};

constexpr const char* kStopped = "Render stopped";

}  // namespace

std::string RenderEndingText(const TRenderEnding& ending)
{
    const TRenderWords& words = ending.Animate ? kStartWords : kFullRenderWords;
    if (!ending.Fault)
        return std::string(kStopped) + words.PictureShown;
    std::string text = std::string(FloatFault(*ending.Fault).Message()) + words.Ended;
    if (ending.Place)
        text += " " + FaultPlaceText(*ending.Place);
    return text + words.PictureShown;
}
