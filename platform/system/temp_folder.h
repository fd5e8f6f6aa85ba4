// TempFolder: the private temporary folder of one running program.
//
// The folder is created with mkdtemp under $TMPDIR (when it names an existing
// folder) or /tmp, so its name is unique and its rights are owner-only (0700):
// two running programs never touch each other's files, and no other user can
// read them or plant a link in it. The object owns the folder: destroying it
// removes the folder with everything in it, without reporting errors, as the
// program does at shut-down.
//
// Every folder is registered for removal at a signal exit
// (platform/system/exit_cleanup.h). A program's own private folder records
// its owner (`Owner::Recorded`: the file "velundowner" holds the process id),
// so that a later start of the designer can remove the folders of processes
// that no longer exist (removeStaleFolders).
//
// Files inside are named by fixed names only ("velundnew", "velundundo1.bmp"):
// `file` refuses anything that is not a plain file name, so no path from
// outside input can lead out of the folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/system/exit_cleanup.h"

namespace velund {

class TempFolder {
  public:
    enum class Owner { NotRecorded, Recorded };
    // Creates the folder. Throws std::system_error when it cannot be created
    // ("Cannot create a temporary folder in /proc: Permission denied").
    explicit TempFolder(Owner owner = Owner::NotRecorded);
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    TempFolder(TempFolder&& other) noexcept;
    TempFolder& operator=(TempFolder&& other) noexcept;

    const std::filesystem::path& path() const { return path_; }

    // Removes the folder with everything in it now, without reporting errors
    // (shut-down). The object keeps its path: files named in it afterwards
    // cannot be written or read.
    void removeFolder() noexcept;

    // The path of the file `name` in the folder. Throws std::invalid_argument
    // unless `name` is a plain file name: not empty, not "." or "..", without
    // a path separator or a NUL character.
    std::filesystem::path file(std::string_view name) const;

    // The folder under which new folders are created: $TMPDIR when it names an
    // existing folder, otherwise /tmp.
    static std::filesystem::path systemTempRoot();

    // The name of the owner record inside a folder.
    static constexpr const char* kOwnerFile = "velundowner";

    // Removes the folders under `root` that are this program's private
    // folders ("velund-XXXXXX", the user's own, not links) whose recorded
    // owner process no longer exists. Returns how many were removed.
    static int removeStaleFolders(const std::filesystem::path& root = systemTempRoot());

  private:
    void remove() noexcept;

    std::filesystem::path path_;
    ExitCleanup cleanup_;
};

}  // namespace velund
