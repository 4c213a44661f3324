#pragma once
// A command line that orvane-render cannot obey.

#include <string>

// Problem says why in one line; the tool prints it with the usage line and ends
// with status 1.
struct TUsageError {
    std::string Problem;
};
