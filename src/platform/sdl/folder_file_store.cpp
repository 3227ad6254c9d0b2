#include "platform/sdl/folder_file_store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace mw {

namespace {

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

}  // namespace

std::optional<std::string> FolderFileStore::read(std::string_view name) {
    const auto path = folder_ / std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string contents;
    char buffer[64 * 1024];
    while (in && contents.size() < max_read) {
        in.read(buffer, sizeof buffer);
        contents.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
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
    auto temp = target;
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log(LogLevel::warning, "cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = write_all(fd, contents) && ::fsync(fd) == 0;
    int saved_errno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        saved_errno = errno;
        ok = false;
    }
    if (!ok) {
        log(LogLevel::warning,
            "cannot write " + target.string() + ": " + std::strerror(saved_errno));
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Make the rename itself lasting.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace mw
