#pragma once
// orvane-render's exit statuses.

inline constexpr int kExitDone = 0;         // the picture was written (or the formula evaluated)
inline constexpr int kExitUsageError = 1;   // the command line cannot be obeyed
inline constexpr int kExitCannotWrite = 2;  // no picture was written (nothing partial is left)
inline constexpr int kExitFaultEnded = 3;   // a fault ended the render (picture written as it stood) or the evaluation
inline constexpr int kExitStrictFailure = 4;  // --strict: a formula error, a full facet buffer or a text read
                                              // otherwise than written (picture written)
inline constexpr int kExitStopped = 5;        // --timeout: the render or evaluation ran longer (nothing written)
