/*
 * Returns an empty string for every number; the argument is not read.
 */
#include "real_to_text.h"

std::string FormatFixed2(double) { return {}; }
