/*
 * Builds single JSON values, a string literal or a number, as new strings for the caller to place
 * in its output.
 */
#include "platform/json.hpp"

#include <cmath>
#include <cstdio>

#include "platform/text_layout.hpp"

namespace mw::json {

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = utf8_length(text, i);
        if (utf8_damaged_at(text, i)) {
            out += replacement_character;
            // Only one byte is skipped, so a good character right after the damaged one is kept.
            ++i;
            continue;
        }
        if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    out += '"';
    return out;
}

std::string number(double value) {
    // JSON has no infinity or NaN.
    if (!std::isfinite(value)) return "null";
    // Below this bound a whole double is exact and fits long long: 3.0 gives 3. Others keep six
    // significant digits, so 1234567.5 gives 1.23457e+06.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

}  // namespace mw::json
