/*
 * Writes frames as numbered PNG files into one folder: Make creates it, each Write takes the next
 * number, and the first error, from either, turns later writes into no-ops.
 */
#include "orvane-render/frame_folder.h"

#include "orvane-render/picture_writer.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

std::string FramePath(const std::string& folder, int number)
{
    char name[32];
    // Three digits are a minimum, not a limit: 7 gives frame_007.png and 1000 gives
    // frame_1000.png.
    std::snprintf(name, sizeof name, "frame_%03d.png", number);
    return folder + "/" + name;
}

}  // namespace

TFrameFolder::TFrameFolder(std::string folder) : folder_(std::move(folder)) {}

bool TFrameFolder::Make()
{
    std::error_code failure;
    std::filesystem::create_directories(folder_, failure);
    // create_directories returns false for a folder that already exists, so its result is not
    // used; the error code and the check for a directory decide.
    if (!failure && std::filesystem::is_directory(folder_, failure))
        return true;
    error_ = "cannot make the folder " + folder_;
    return false;
}

void TFrameFolder::Write(const TBitmap& frame)
{
    // The number is raised before use, so the first frame is 1.
    if (error_.empty())
        WriteFrame(frame, FramePath(folder_, ++written_), TOutputFormat::Png, error_);
}
