#include "platform/sdl/folder_file_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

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

// A name of the store's own temporary files: "NAME.tmp-PID-RANDOM", or "NAME.tmp-PID" as
// earlier versions of the game named them.
bool is_temporary_name(std::string_view file) {
    const std::size_t mark = file.rfind(temporary_mark);
    if (mark == std::string_view::npos || mark == 0) return false;
    std::string_view rest = file.substr(mark + temporary_mark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return all_of(rest, is_digit);
    return all_of(rest.substr(0, dash), is_digit) && rest.size() - dash - 1 == random_digits &&
           all_of(rest.substr(dash + 1), is_hex_digit);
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
    sweep_temporaries();
}

void FolderFileStore::sweep_temporaries() {
    std::error_code ec;
    int swept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (!is_temporary_name(entry.path().filename().string())) continue;
        // A link is removed itself, never what it points to; a folder is left alone.
        const auto type = entry.symlink_status(ec).type();
        if (type != std::filesystem::file_type::regular &&
            type != std::filesystem::file_type::symlink) {
            continue;
        }
        if (::unlink(entry.path().c_str()) == 0) ++swept;
    }
    if (swept > 0) {
        log(LogLevel::info, "removed " + std::to_string(swept) +
                                " temporary file(s) of saves cut short in " + folder_.string());
    }
}

std::optional<std::string> FolderFileStore::read(std::string_view name) {
    const auto path = folder_ / std::string(name);
    // No link is followed and nothing but a regular file is read, so that a pipe, a device or a
    // link planted in the folder can neither stall the game nor feed it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return std::nullopt;  // no save yet
        log(LogLevel::warning,
            "cannot read " + path.string() + ": " +
                (error == ELOOP ? std::string("it is a link, which the game does not follow")
                                : why(error)));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        log(LogLevel::warning, "cannot read " + path.string() + ": it is not a regular file");
        return std::nullopt;
    }
    std::string contents;
    char buffer[64 * 1024];
    while (contents.size() < max_read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            log(LogLevel::warning, "cannot read " + path.string() + ": " + why(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (contents.size() >= max_read) {
        contents.resize(max_read);
        log(LogLevel::warning, "save file " + path.string() + " is too large; reading its start");
    }
    return contents;
}

bool FolderFileStore::write(std::string_view name, std::string_view contents) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto target = folder_ / std::string(name);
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
    const bool written = write_all(fd, contents) && ::fsync(fd) == 0;
    int error = errno;
    const bool closed = ::close(fd) == 0;
    if (written && !closed) error = errno;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        return failed(error);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return failed(error);
    }
    // Make the rename itself lasting.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace mw
