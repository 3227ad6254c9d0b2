// Running part of a test in a child process: for what must not touch the test process itself
// (a file-size limit, a kill, another user), and for what could hang.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace mw::test {

// The unprivileged user a test becomes where it runs as root, since root writes through every
// read-only permission.
inline constexpr uid_t nobody = 65534;

// Runs `body` in a child process, within `seconds`, and returns what it reported: empty when
// all went well. With `as_user` and the test running as root, the child first hands the folder
// `owned` (and all in it) to the user nobody and becomes that user.
inline std::string in_child(const std::function<std::string()>& body, int seconds = 60,
                            bool as_user = false, const std::filesystem::path& owned = {}) {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(out[0]);
        ::alarm(static_cast<unsigned>(seconds));
        std::string result;
        if (as_user && ::geteuid() == 0) {
            std::error_code ec;
            if (::chown(owned.c_str(), nobody, nobody) != 0) result = "cannot hand over the folder";
            for (const auto& entry : std::filesystem::recursive_directory_iterator(owned, ec)) {
                if (::lchown(entry.path().c_str(), nobody, nobody) != 0) {
                    result = "cannot hand over " + entry.path().string();
                }
            }
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) result = "cannot become nobody";
        }
        if (result.empty()) result = body();
        std::size_t done = 0;
        while (done < result.size()) {
            const ssize_t n = ::write(out[1], result.data() + done, result.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
        return report + "the child was ended by signal " + std::to_string(WTERMSIG(status)) +
               (WTERMSIG(status) == SIGALRM ? " (it took too long)" : "");
    }
    return report;
}

// What `body` writes to standard error while it runs (the game's log). It goes through a pipe,
// which no file-size limit touches; a body logs far less than a pipe holds.
inline std::string stderr_of(const std::function<void()>& body) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return "no pipe";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(pipe_ends[1], 2);
    ::close(pipe_ends[1]);
    body();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_ends[0]);
    return text;
}

}  // namespace mw::test
