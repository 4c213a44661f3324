#include "orvane-render/standard_output.h"

#include "orvane-render/exit_status.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

int WriteStandardOutput(std::string_view text, int status)
{
    errno = 0;
    // The first failure's errno: a later call on a failed stream may not set it again.
    int failure = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        failure = errno != 0 ? errno : EIO;
    if (std::fflush(stdout) != 0 && failure == 0)
        failure = errno != 0 ? errno : EIO;
    if (failure == 0)
        return status;
    std::cerr << "orvane-render: cannot write to standard output: " << std::strerror(failure) << '\n';
    return kExitCannotWrite;
}
