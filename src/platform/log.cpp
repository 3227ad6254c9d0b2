#include <cstdio>

#include "platform/services.hpp"

namespace mw {

namespace {
LogLevel minimum_level = LogLevel::info;

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::debug:
            return "debug";
        case LogLevel::info:
            return "info";
        case LogLevel::warning:
            return "warning";
        case LogLevel::error:
            return "error";
    }
    return "?";
}
}  // namespace

void set_log_level(LogLevel minimum) {
    minimum_level = minimum;
}

// The log goes to standard error, so that standard output stays free for scripted play.
void log(LogLevel level, std::string_view message) {
    if (level < minimum_level) return;
    std::fprintf(stderr, "midnight-whistle: %s: %.*s\n", level_name(level),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace mw
