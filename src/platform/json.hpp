// Just enough JSON for scripted play: writing state lines, and reading the string and number
// arguments of commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mw::json {

// A JSON string literal, quotes included. Bytes that are not valid UTF-8 are replaced, so the
// line stays valid JSON whatever a name holds.
std::string quote(std::string_view text);
std::string number(double value);

// Reads one JSON string literal from the start of `text`; `rest` receives what follows it.
std::optional<std::string> parse_string(std::string_view text, std::string_view* rest = nullptr);

}  // namespace mw::json
