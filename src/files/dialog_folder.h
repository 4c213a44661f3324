#pragma once
// Where the file dialogs open: the folder of the file last chosen in one of them,
// for the rest of the run (nothing is kept across runs).

#include <string>

class TDialogFolder {
public:
    // A dialog answered path (UTF-8; "" for cancel, which changes nothing).
    void Chosen(const std::string& path);
    // The folder the next dialog opens in; "" before any file was chosen.
    const std::string& Folder() const { return folder_; }
    // Where a save dialog suggesting the file name suggested starts: that name in
    // Folder(); suggested itself before any choice or when it names a folder of its own.
    std::string StartPath(const std::string& suggested) const;

private:
    std::string folder_;
};
