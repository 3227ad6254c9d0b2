// Small named files kept in one folder, written atomically.
//
// A write goes to a temporary file in the same folder, is flushed to the disk, and is then
// renamed over the old file, so a crash or a full disk mid-write leaves the previous file
// whole. Failures are logged and reported by the return value, never thrown.
#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/services.hpp"

namespace mw {

class FolderFileStore : public FileStore {
public:
    explicit FolderFileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
    const std::filesystem::path& folder() const { return folder_; }

    // A file larger than this is damaged beyond any save the game writes; only its head is read.
    static constexpr std::size_t max_read = 16u << 20;

private:
    std::filesystem::path folder_;
};

}  // namespace mw
