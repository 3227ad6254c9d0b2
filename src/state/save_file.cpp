#include "state/save_file.hpp"

#include <cmath>
#include <limits>

#include "platform/ini_file.hpp"

namespace mw {

namespace {

struct NumberKey {
    std::string_view key;
    int Store::*field;
    int minimum;
    int maximum;
};

constexpr int most = std::numeric_limits<int>::max();

// In the order the file holds them, after "player_name".
constexpr NumberKey number_keys[] = {
    {"player_look", &Store::player_look, 0, most},
    {"followers", &Store::followers, 0, most},
    {"popularity", &Store::popularity, 1, most},
    {"current_chapter", &Store::current_chapter, 1, 18},
    {"sophia_friend", &Store::sophia_friend, 0, most},
    {"sophia_love", &Store::sophia_love, 0, most},
    {"chris_friend", &Store::chris_friend, 0, most},
    {"chris_love", &Store::chris_love, 0, most},
    {"anna_friend", &Store::anna_friend, 0, most},
    {"anna_love", &Store::anna_love, 0, most},
};

}  // namespace

bool save_game(const Store& store, FileStore& files) {
    IniFile ini;
    ini.set_text(save_section, "player_name", store.player_name);
    for (const auto& k : number_keys) ini.set_number(save_section, k.key, store.*k.field);
    return files.write(save_file_name, ini.serialise());
}

void load_game(Store& store, FileStore& files) {
    auto contents = files.read(save_file_name);
    if (!contents) return;
    const IniFile ini = IniFile::parse(*contents);
    if (auto name = ini.text(save_section, "player_name")) store.player_name = *name;
    for (const auto& k : number_keys) {
        auto value = ini.number(save_section, k.key);
        if (!value || std::floor(*value) != *value) continue;
        if (*value < k.minimum || *value > k.maximum) continue;
        store.*k.field = static_cast<int>(*value);
    }
}

}  // namespace mw
