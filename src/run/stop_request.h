#pragma once
// A request to stop the render that runs now. Anything may ask (a signal handler,
// a timer, a button on another thread); the renders' long loops (each band's
// facets, the steps of a long whole power) poll it and end by throwing
// RenderStopped. It is one flag for the whole process, as the signals that set it
// are; a render that is not asked to stop runs exactly as without it.

#include <atomic>

// Thrown by a render that was asked to stop. It is no std::exception and no
// FloatFault, so no fault guard takes it for a fault: whoever asked catches it.
class RenderStopped {};

namespace stop_request_detail {
// Lock-free, so setting it is safe in a signal handler.
inline std::atomic<bool> gRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace stop_request_detail

// Asks the running render (or the next one) to stop; safe in a signal handler and
// from any thread.
inline void RequestStop() { stop_request_detail::gRequested.store(true, std::memory_order_relaxed); }

// Withdraws the request, before a render that is to run to its end.
inline void ClearStopRequest() { stop_request_detail::gRequested.store(false, std::memory_order_relaxed); }

// Withdraws the request when it is made and again when it goes, so that a stop
// asked of the work it guards does not reach the work after it.
struct TStopRequestWithdrawn {
    TStopRequestWithdrawn() { ClearStopRequest(); }
    ~TStopRequestWithdrawn() { ClearStopRequest(); }
    TStopRequestWithdrawn(const TStopRequestWithdrawn&) = delete;
    TStopRequestWithdrawn& operator=(const TStopRequestWithdrawn&) = delete;
};

// Whether a stop was asked and not withdrawn.
inline bool StopRequested() { return stop_request_detail::gRequested.load(std::memory_order_relaxed); }

// Throws RenderStopped when a stop was asked: the poll of the long loops.
inline void CheckStopRequest()
{
    if (StopRequested()) [[unlikely]]
        throw RenderStopped{};
}
