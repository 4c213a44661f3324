/*
 * Moves the view to another frame buffer before emptying the state's own.
 */
#include "panel/render_state.h"

TRenderState::TRenderState() : View(ownFrame_) {}

void TRenderState::DrawInto(TBitmap& frame)
{
    View.AttachFrame(frame);
    ownFrame_ = TBitmap();
}
