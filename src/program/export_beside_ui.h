#pragma once
// An export that may run long (a fine mesh, a vector picture of a slow formula,
// an animation's frames), run as a render runs: beside the user-interface thread,
// under the busy cursor; after half a second the status line tells how far it
// has come and Esc, or a Stop button over stopOver, ends it.

#include <functional>
#include <string>

class TControl;
class TStaticText;

// Runs work on a worker thread; progress() is what the status line says of it,
// shown after the grace time with "Esc or Stop ends it." and updated meanwhile.
// Returns false when a stop ended the work (it threw RenderStopped); what else work
// throws propagates. A stop is withdrawn before and after.
bool RunExportBesideUi(const std::function<void()>& work, const std::function<std::string()>& progress,
                       TStaticText& status, TControl* stopOver);
