#pragma once
// The parameter benchmarks, registered at run time: one per bundled example.

#include "support/modal_watchdog.h"

// Registers a slider step and Play for the default surface and every example,
// beside the drag steps; program's watchdog tells the faults.
void RegisterParameterMotionBenchmarks(const ModalWatchdog& program);
