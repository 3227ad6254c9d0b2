// Small named files kept in one folder, written atomically.
//
// A write goes to a temporary file of a fresh name beside the target (created with O_EXCL and
// O_NOFOLLOW, so nothing planted there is written through, and locked while it is written), is
// flushed to the disk, and is then renamed over the old file, and the folder is flushed too. A
// crash, a kill or a full disk mid-write leaves the previous file whole. The temporary files
// such a cut leaves behind are swept before the store first writes that name, and only those
// whose writer is gone: another copy of the game on the same folder keeps every write. Reads
// open only a regular file, never a link, a pipe or a device. A file that is there but cannot
// be read (no permission, too many open files, not a regular file) is never written over: it
// may be the player's only save. Failures are logged, one line each, and reported by the return
// value, never thrown; the next write simply tries again.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/services.hpp"

namespace mw {

class FolderFileStore : public FileStore {
public:
    // Touches nothing in the folder. The process ignores SIGXFSZ from then on, so that a write
    // past the file-size limit fails instead of ending the game.
    explicit FolderFileStore(std::filesystem::path folder);
    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view contents) override;
    bool kept_unread(std::string_view name) const override {
        return unreadable_.count(std::string(name)) > 0;
    }
    const std::filesystem::path& folder() const { return folder_; }

    // A file larger than this is damaged beyond any save the game writes; only its head is read.
    static constexpr std::size_t max_read = 16u << 20;

private:
    // Removes the temporary files of `name` left by writers that are gone.
    void sweep_temporaries(std::string_view name);
    std::optional<std::string> unreadable(std::string_view name, const std::string& reason);

    std::filesystem::path folder_;
    std::set<std::string> swept_;       // names whose stale temporaries are gone
    std::set<std::string> unreadable_;  // there, but the last read failed: never written over
};

// The folder that holds the player's save and settings, by the XDG rules: XDG_DATA_HOME, else
// HOME's .local/share, else the account's home folder's; a value that is empty or not an
// absolute path counts as unset. `env` reads a variable (null: unset); `account_home` is the home
// folder of the user's account, if any. Nothing when no rule gives a folder: the game then keeps
// no save rather than writing into whatever folder it happens to start in.
std::optional<std::filesystem::path> per_user_data_folder(
    const std::function<const char*(const char*)>& env,
    const std::optional<std::string>& account_home);

// The home folder the system's account database gives the user running the game.
std::optional<std::string> account_home_folder();

}  // namespace mw
