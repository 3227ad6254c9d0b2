// Just enough JSON for scripted play to write its state lines. (Commands read their JSON
// strings with `read_quoted`, JSON escapes.)
#pragma once

#include <string>
#include <string_view>

namespace mw::json {

// A JSON string literal, quotes included. Bytes that are not valid UTF-8 are replaced, so the
// line stays valid JSON whatever a name holds.
std::string quote(std::string_view text);
std::string number(double value);

}  // namespace mw::json
