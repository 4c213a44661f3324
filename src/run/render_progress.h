#pragma once
// How far the render that runs now has come: the bands it has sampled. The render
// counts them; whoever waits for it (the program's progress indication, on another
// thread) reads them. One count for the whole process, as the stop request is; the
// render runs exactly as without it.

#include <atomic>

namespace render_progress_detail {
inline std::atomic<int> gBandsSampled{0};
}  // namespace render_progress_detail

// Starts the count again, before a render.
inline void ResetBandsSampled() { render_progress_detail::gBandsSampled.store(0, std::memory_order_relaxed); }

// One more band sampled: the sampler's tick.
inline void NoteBandSampled() { render_progress_detail::gBandsSampled.fetch_add(1, std::memory_order_relaxed); }

// The bands sampled since the last reset; safe from any thread.
inline int BandsSampled() { return render_progress_detail::gBandsSampled.load(std::memory_order_relaxed); }
