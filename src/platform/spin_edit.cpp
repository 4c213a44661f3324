// Filled in by the windowing layer.
