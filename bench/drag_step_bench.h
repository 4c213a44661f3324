#pragma once
// The drag benchmarks, registered at run time: one per bundled example.

#include "support/modal_watchdog.h"

// Registers a drag step for the default surface and every example, and a held
// drag over the slowest example; program's watchdog tells the faults.
void RegisterDragStepBenchmarks(const ModalWatchdog& program);
