#pragma once
// The picture as the painter paints it, kept as shapes: the full render of the
// panel's texts with its paint pass traced (render/paint_trace.h) instead of
// filled, and the axes' lines and labels around it. The vector pictures are drawn
// from this.

#include "panel/panel_texts.h"
#include "render/axes_layout.h"
#include "render/paint_trace.h"
#include "render/picture_options.h"
#include "render/shading.h"

#include <string>
#include <vector>

struct TPaintedScene {
    int Width = 0;  // the frame buffer's size, pixels
    int Height = 0;
    TRgb Background;                   // what the frame buffer is cleared to
    std::vector<TTracedFacet> Facets;  // in painting order, far to near, rod included
    TAxesLayout Axes;                  // far lines under the facets, near lines and labels over them
    std::string Status;                // the render's status text ("" when all went well)
    std::string FaultMessage;          // the fault that ended the render, as the box shows it; "" if none
};

// ReadPanel, then the full render of texts as picture asks (on a picture.Size
// square frame buffer, 600 x 600 as always) with its pass traced: the same facets, order, colours and corners as the
// raster. A fault ends it where it ends the full render; Facets then hold what was painted before it. Uses the render's
// facet buffer, as a render does.
TPaintedScene PaintScene(const TPanelTexts& texts, const TPictureOptions& picture = {});
