#pragma once
// The fast sort-and-paint passes beside the literal ones on the same scene: a
// view, a facet buffer and the facet count of each pass, as a render would make
// them. Both runs record every pixel after every pass (as a hash) and at the end, the fault that ended them
// (kind and pass), the buffer's records and the current colour afterwards; the
// differential test and the fuzz target demand that the two records are equal.

#include "numbers/float_fault.h"
#include "render/facet_painter.h"
#include "render/shading.h"
#include "render/sort_facets.h"
#include "render/surface_render.h"
#include "render/view3d.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

struct TPaintScene {
    int FrameWidth = 600;
    int FrameHeight = 600;
    double X1 = -10, X2 = 10, Y1 = -10, Y2 = 10;  // world window
    double Alfa = 30, Beta = 25, Dist = 40;       // camera
    double LightAlfa = 60, LightBeta = 30;
    std::vector<TFacet> Facets;   // in the order they are made
    std::vector<int> PassCounts;  // facets made before each pass, growing, at most Facets.size()
};

struct TPaintRecord {
    std::optional<FaultKind> Fault;
    int PassesDone = 0;                     // passes that ended without a fault
    std::vector<std::uint64_t> PassFrames;  // a hash of the frame buffer after each pass
    std::vector<std::uint8_t> Frame;        // the frame buffer at the end
    std::vector<std::uint8_t> Buffer;       // the records' bytes afterwards
    std::uint8_t Colour[3] = {};            // ColorR, ColorG, ColorB afterwards

    friend bool operator==(const TPaintRecord&, const TPaintRecord&) = default;
};

namespace paint_paths_detail {

inline std::vector<std::uint8_t> FrameBytes(TBitmap& frame)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(3 * static_cast<std::size_t>(frame.Width()) * frame.Height());
    for (int y = 0; y < frame.Height(); ++y)
        bytes.insert(bytes.end(), frame.ScanLine(y), frame.ScanLine(y) + 3 * frame.Width());
    return bytes;
}

// FNV-1a over the pixels, row after row: a frame's fingerprint.
inline std::uint64_t FrameHash(TBitmap& frame)
{
    std::uint64_t hash = 14695981039346656037u;
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* row = frame.ScanLine(y);
        for (int i = 0; i < 3 * frame.Width(); ++i)
            hash = (hash ^ row[i]) * 1099511628211u;
    }
    return hash;
}

}  // namespace paint_paths_detail

// Runs the scene's passes on one path, coloured and lit by options. The buffer is
// the scene's records, each pass adding those made since the last, as the sampler
// appends them.
inline TPaintRecord RunPaintPasses(const TPaintScene& scene, TPaintPath path, const TPictureOptions& options = {})
{
    using paint_paths_detail::FrameBytes;
    using paint_paths_detail::FrameHash;
    TBitmap frame;
    frame.SetWidth(scene.FrameWidth);
    frame.SetHeight(scene.FrameHeight);
    TView3D view(frame);
    std::vector<TFacet> buffer(scene.Facets.size());
    TPaintRecord record;
    ClearFaultFlags();
    view.ClearImage(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    try {
        view.SetWindow(scene.X1, scene.X2, scene.Y1, scene.Y2);
        view.SetCamera(view.Eye, scene.Alfa, scene.Beta, scene.Dist);
        view.AnglesToVector(view.LightDir, scene.LightAlfa, scene.LightBeta);
        std::optional<TFacetPainter> painter;
        if (path == TPaintPath::Fast)
            painter.emplace(view, buffer.data(), options);
        int made = 0;
        for (const int count : scene.PassCounts) {
            for (; made < count; ++made)
                buffer[made] = scene.Facets[made];
            if (painter) {
                painter->SortAndPaint(count);
            } else {
                SortFacets(buffer.data(), 0, count - 1);
                PaintFacets(view, buffer.data(), count - 1, options);
            }
            ++record.PassesDone;
            record.PassFrames.push_back(FrameHash(frame));
        }
    } catch (const FloatFault& fault) {
        record.Fault = fault.Kind();
    }
    ClearFaultFlags();
    record.Frame = FrameBytes(frame);
    record.Buffer.resize(buffer.size() * sizeof(TFacet));
    if (!buffer.empty())
        std::memcpy(record.Buffer.data(), buffer.data(), record.Buffer.size());
    record.Colour[0] = view.ColorR;
    record.Colour[1] = view.ColorG;
    record.Colour[2] = view.ColorB;
    return record;
}

// A scene from a source of random 32-bit words: mostly surfaces of ordinary size
// seen from ordinary angles, with copies and equal keys as the animation makes
// them, and now and then values that fault or land outside the frame (huge, NaN,
// infinite, a vertex at the eye's depth).
template <class NextWord>
TPaintScene MakePaintScene(NextWord next)
{
    const auto unit = [&] { return static_cast<double>(next() % 2001) / 1000 - 1; };  // -1 .. 1 in steps of 0.001
    const auto wild = [&]() -> double {
        switch (next() % 8) {
        case 0:
            return 1e20;
        case 1:
            return -1e300;
        case 2:
            return __builtin_inf();
        case 3:
            return __builtin_nan("");
        case 4:
            return 1e-30;
        case 5:
            return 0;
        default: {
            std::uint64_t bits = (static_cast<std::uint64_t>(next()) << 32) | next();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        }
    };
    const bool rare = next() % 4 == 0;  // a scene where anything goes
    TPaintScene scene;
    scene.FrameWidth = 40 + static_cast<int>(next() % 160);
    scene.FrameHeight = 40 + static_cast<int>(next() % 160);
    const double half = 2 + static_cast<double>(next() % 12);
    scene.X1 = -half;
    scene.X2 = half * (next() % 5 == 0 ? -1 : 1);  // sometimes mirrored
    scene.Y1 = -half;
    scene.Y2 = half;
    scene.Alfa = static_cast<double>(next() % 7200) / 10 - 360;
    scene.Beta = static_cast<double>(next() % 3600) / 10 - 180;
    scene.Dist = 5 + static_cast<double>(next() % 600) / 10;
    scene.LightAlfa = static_cast<double>(next() % 360);
    scene.LightBeta = static_cast<double>(next() % 180) - 90;
    if (rare && next() % 3 == 0)
        scene.Dist = wild();

    const int count = 1 + static_cast<int>(next() % 300);
    const double scale = 1 + static_cast<double>(next() % 8);
    for (int i = 0; i < count; ++i) {
        TFacet facet;
        if (i > 0 && next() % 4 == 0) {
            facet = scene.Facets[next() % i];  // an identical copy, as the animation's bands
        } else {
            const double x = unit() * scale, y = unit() * scale, z = unit() * scale;
            const double d = (1 + next() % 10) * 0.05;
            facet.Vertex[0] = {x, y, z};
            facet.Vertex[1] = {x, y + d, z + unit() * d};
            facet.Vertex[2] = {x + d, y + d, z + unit() * d};
            facet.Vertex[3] = {x + d, y, z + unit() * d};
            if (next() % 8 == 0)
                facet.Vertex[1] = facet.Vertex[0];  // a pole
            if (rare && next() % 8 == 0)
                facet.Vertex[next() % 4] = {0, 0, 0};  // at the eye when Dist is 0
            if (rare && next() % 3 == 0) {
                double* coordinate = &facet.Vertex[next() % 4].x + next() % 3;
                *coordinate = wild();
            }
            facet.EyeDist2 = next() % 6 == 0 ? static_cast<double>(next() % 4) : x * x + y * y + z * z;
            if (rare && next() % 16 == 0)
                facet.EyeDist2 = wild();
        }
        scene.Facets.push_back(facet);
    }
    int made = 0;
    while (made < count) {
        made += 1 + static_cast<int>(next() % (count - made));
        scene.PassCounts.push_back(made);
    }
    return scene;
}
