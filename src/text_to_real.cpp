/*
 * Gives zero for every text; the argument is not read.
 */
#include "text_to_real.h"

long double TextToReal(std::string_view) { return 0; }
