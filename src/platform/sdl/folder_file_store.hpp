// Small named files kept in one folder, written atomically.
//
// A write goes to a temporary file of a fresh name beside the target (created with O_EXCL and
// O_NOFOLLOW, so nothing planted there is written through), is flushed to the disk, and is
// then renamed over the old file, and the folder is flushed too. A crash, a kill or a full disk
// mid-write leaves the previous file whole; the temporary files such a cut leaves behind are
// swept when the next store on the folder starts. Reads open only a regular file, never a link,
// a pipe or a device. Failures (a read-only or missing disk, a folder that is a file, a full disk
// or the file-size limit) are logged, one line each, and reported by the return value, never
// thrown; the next write simply tries again.
#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/services.hpp"

namespace mw {

class FolderFileStore : public FileStore {
public:
    // Sweeps the folder's stale temporary files. The process ignores SIGXFSZ from then on, so
    // that a write past the file-size limit fails instead of ending the game.
    explicit FolderFileStore(std::filesystem::path folder);
    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
    const std::filesystem::path& folder() const { return folder_; }

    // A file larger than this is damaged beyond any save the game writes; only its head is read.
    static constexpr std::size_t max_read = 16u << 20;

private:
    void sweep_temporaries();

    std::filesystem::path folder_;
};

}  // namespace mw
