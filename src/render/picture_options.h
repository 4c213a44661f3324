#pragma once
// How the picture is drawn beyond the one the panel's texts describe: choices a
// user turns on (clipped edges, both sides lit, colour, axes, finer sampling, a
// size of its own, smooth edges). With every choice at its default the renders
// draw exactly the picture they always drew, bit for bit.

#include "render/geometry_types.h"

// The facets' colour.
enum class TFacetColouring {
    Sides,       // the two side colours below, as always
    Height,      // the colour map by the facet's z
    ParameterR,  // the colour map by the facet's r
    ParameterS,  // the colour map by the facet's s
};

// The perceptual colour maps a colouring by height, r or s runs through.
enum class TColourMap { Viridis, Cividis };

// What is drawn around the surface.
enum class TAxesShown {
    None,
    Box,    // a box around the surface with named axes, ticks and labels
    Triad,  // a small x-y-z triad in a corner
};

// The facet colours of the picture as always: the eye sees the facet's front side,
// or its back side.
inline constexpr TRgb kFrontColour{143, 235, 255};
inline constexpr TRgb kBackColour{255, 188, 112};

// The sampling grid of the picture as always: r in 80 steps, s in 20.
inline constexpr int kDefaultGridR = 80;
inline constexpr int kDefaultGridS = 20;
// The frame buffer's side as always, pixels.
inline constexpr int kDefaultPictureSize = 600;

struct TPictureOptions {
    // A facet crossing the frame buffer's edge is clipped to it instead of left out.
    bool ClipEdges = false;
    // A facet seen from its back is lit as its front would be.
    bool TwoSided = false;
    TFacetColouring Colouring = TFacetColouring::Sides;
    TColourMap Map = TColourMap::Viridis;
    TRgb FrontColour = kFrontColour;  // Sides: the colour of the side the eye sees
    TRgb BackColour = kBackColour;
    TAxesShown Axes = TAxesShown::None;
    int GridR = kDefaultGridR;  // r sampled in GridR steps, s in GridS
    int GridS = kDefaultGridS;
    // The frame buffer is Size by Size pixels, the world window mapped onto it as
    // onto 600. In the program, WindowSize draws at the picture window's own size.
    int Size = kDefaultPictureSize;
    bool WindowSize = false;
    int Smooth = 1;  // samples per pixel across and down, averaged: 1, 2 or 4

    friend bool operator==(const TPictureOptions&, const TPictureOptions&) = default;
};

// Every choice at its default: the picture as always.
inline bool IsDefaultPicture(const TPictureOptions& options) { return options == TPictureOptions{}; }
