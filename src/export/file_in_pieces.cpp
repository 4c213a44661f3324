#include "export/file_in_pieces.h"

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "run/stop_request.h"

bool WriteFileInPieces(const std::string& path, const std::function<bool(const TBytesTaker&)>& write,
                       std::string& error)
{
    TAtomicFile file(path);
    const TBytesTaker take = [&](std::string_view piece) {
        CheckStopRequest();  // a fine grid's file runs to hundreds of megabytes
        return file.Write(piece);
    };
    const bool written = file.Open() && write(take);
    CheckStopRequest();  // a stop before the file is in place leaves none
    if (!written || !file.Commit()) {
        error = WriteFailure(path, !file.Reason().empty() ? file.Reason() : "write failed");
        return false;
    }
    return true;
}
