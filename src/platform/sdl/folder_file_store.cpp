#include "platform/sdl/folder_file_store.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

namespace mw {

namespace {

constexpr std::string_view temporary_mark = ".tmp-";
constexpr std::size_t random_digits = 16;

bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool all_of(std::string_view s, bool (*test)(char)) {
    for (char c : s) {
        if (!test(c)) return false;
    }
    return !s.empty();
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_hex_digit(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f');
}

// The process that wrote one of the store's own temporary files for `name`:
// "NAME.tmp-PID-RANDOM", or "NAME.tmp-PID" as earlier versions of the game named them.
// Nothing for any other file.
std::optional<pid_t> temporary_writer(std::string_view file, std::string_view name) {
    if (file.size() <= name.size() + temporary_mark.size() || !file.starts_with(name) ||
        file.substr(name.size(), temporary_mark.size()) != temporary_mark) {
        return std::nullopt;
    }
    std::string_view rest = file.substr(name.size() + temporary_mark.size());
    const std::size_t dash = rest.find('-');
    std::string_view pid = rest.substr(0, dash);
    if (dash != std::string_view::npos &&
        (rest.size() - dash - 1 != random_digits || !all_of(rest.substr(dash + 1), is_hex_digit))) {
        return std::nullopt;
    }
    if (!all_of(pid, is_digit) || pid.size() > 9) return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Whether the process `pid` may still be running: one that exists under another user counts,
// and so does any doubt.
bool may_be_running(pid_t pid) {
    if (pid <= 0) return false;
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

std::string random_suffix() {
    static std::mt19937_64 engine = [] {
        std::uint64_t seed =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        seed ^= static_cast<std::uint64_t>(::getpid()) << 32;
        try {
            std::random_device device;
            seed ^= (static_cast<std::uint64_t>(device()) << 32) | device();
        } catch (const std::exception&) {
            // The clock and the process id alone still make names no other process guesses
            // in time; O_EXCL keeps a clash from doing harm.
        }
        return std::mt19937_64(seed);
    }();
    char buffer[random_digits + 1];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(engine()));
    return buffer;
}

std::string why(int error) {
    return std::strerror(error);
}

}  // namespace

FolderFileStore::FolderFileStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    // Past the file-size limit a write fails with EFBIG instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

void FolderFileStore::sweep_temporaries(std::string_view name) {
    std::error_code ec;
    int swept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const auto writer = temporary_writer(entry.path().filename().string(), name);
        // Another copy of the game on the same folder may be writing this one right now.
        if (!writer || (*writer != ::getpid() && may_be_running(*writer))) continue;
        // A link is removed itself, never what it points to; a folder is left alone.
        const auto type = entry.symlink_status(ec).type();
        if (type == std::filesystem::file_type::symlink) {
            if (::unlink(entry.path().c_str()) == 0) ++swept;
            continue;
        }
        if (type != std::filesystem::file_type::regular) continue;
        // A writer holds its lock from creating the file until it is renamed, so a lock taken
        // here means the writer is gone, whichever process the number now names.
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
            ::lstat(entry.path().c_str(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev && ::unlink(entry.path().c_str()) == 0) {
            ++swept;
        }
        ::close(fd);
    }
    if (swept > 0) {
        log(LogLevel::info, "removed " + std::to_string(swept) + " temporary file(s) of " +
                                std::string(name) + " left by saves cut short in " +
                                folder_.string());
    }
}

std::optional<std::string> FolderFileStore::read(std::string_view name) {
    const auto path = folder_ / std::string(name);
    // No link is followed and nothing but a regular file is read, so that a pipe, a device or a
    // link planted in the folder can neither stall the game nor feed it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {  // no save yet, nor a folder for one
            unreadable_.erase(std::string(name));
            return std::nullopt;
        }
        return unreadable(name, error == ELOOP
                                    ? std::string("it is a link, which the game does not follow")
                                    : why(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return unreadable(name, "it is not a regular file");
    }
    std::string contents;
    char buffer[64 * 1024];
    while (contents.size() < max_read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return unreadable(name, why(error));
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    unreadable_.erase(std::string(name));
    if (contents.size() >= max_read) {
        contents.resize(max_read);
        log(LogLevel::warning, "save file " + path.string() + " is too large; reading its start");
    }
    return contents;
}

std::optional<std::string> FolderFileStore::unreadable(std::string_view name,
                                                       const std::string& reason) {
    unreadable_.insert(std::string(name));
    log(LogLevel::warning, "cannot read " + (folder_ / std::string(name)).string() + ": " + reason +
                               "; it is kept as it is, and not saved over");
    return std::nullopt;
}

bool FolderFileStore::write(std::string_view name, std::string_view contents) {
    const auto target = folder_ / std::string(name);
    if (kept_unread(name)) {
        log(LogLevel::warning, "not saving " + target.string() +
                                   ": it is there but could not be read, so it is kept as it is");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (swept_.insert(std::string(name)).second) sweep_temporaries(name);
    auto failed = [&](int error) {
        log(LogLevel::warning, "cannot save " + target.string() + ": " + why(error) +
                                   "; play goes on, and the next save tries again");
        return false;
    };
    // A fresh name that nothing stands at: O_EXCL and O_NOFOLLOW never open a file or a link
    // someone placed there first.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = target;
        temp += std::string(temporary_mark) + std::to_string(::getpid()) + "-" + random_suffix();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return failed(errno);
    // Held until the file is renamed: another copy's sweep leaves a locked file alone.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const bool written = write_all(fd, contents) && ::fsync(fd) == 0;
    int error = errno;
    if (!written) {
        ::unlink(temp.c_str());
        ::close(fd);
        return failed(error);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        ::close(fd);
        return failed(error);
    }
    // The data is on the disk already (fsync); a close that fails now loses nothing.
    ::close(fd);
    // Make the rename itself lasting.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::filesystem::path> per_user_data_folder(
    const std::function<const char*(const char*)>& env,
    const std::optional<std::string>& account_home) {
    const std::filesystem::path ours = std::filesystem::path("Talvora") / "Midnight Whistle";
    auto absolute = [](const char* value) -> std::optional<std::filesystem::path> {
        if (!value || value[0] != '/') return std::nullopt;
        return std::filesystem::path(value).lexically_normal();
    };
    if (auto data = absolute(env("XDG_DATA_HOME"))) return *data / ours;
    auto home = absolute(env("HOME"));
    if (!home && account_home) home = absolute(account_home->c_str());
    if (home) return *home / ".local" / "share" / ours;
    return std::nullopt;
}

std::optional<std::string> account_home_folder() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

}  // namespace mw
