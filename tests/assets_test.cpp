// The shipped assets and what the game names agree: every picture, sound and font the code and
// the scripts name has its file, every shipped file is named, and the whole fits the budget.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "build_config.hpp"
#include "chapters/catalogue.hpp"
#include "embedded.hpp"
#include "platform/sprites.hpp"

namespace mw {
namespace {

namespace fs = std::filesystem;
// Has to name the assets directory without a trailing separator. Tests below take its
// parent_path() to reach "src" and the licence list beside it, and with a trailing slash the
// parent would be the assets directory itself.
const fs::path assets = build::asset_dir;

// Reads in binary mode, so no line ending is translated and sizes and bytes compare exactly. A
// file that cannot be opened gives an empty string rather than an error, so callers notice it
// through a failed header or content check.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pixel size stored in a PNG or WebP file's header.
std::optional<std::pair<int, int>> picture_size(const std::string& bytes) {
    // The cast matters because char may be signed: a byte of 0xFF would otherwise become -1 and
    // fill the upper bits once it is shifted and combined.
    auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // A PNG holds its width at byte 16 and its height at byte 20, both big-endian, so the length
    // check covers reads up to byte 23. The bytes 00 00 01 40, for example, give 320.
    if (bytes.size() > 24 && bytes.compare(1, 3, "PNG") == 0) {
        auto be = [&](std::size_t i) {
            return (u8(i) << 24) | (u8(i + 1) << 16) | (u8(i + 2) << 8) | u8(i + 3);
        };
        return std::pair{be(16), be(20)};
    }
    // The name of the first chunk, at byte 12, decides where a WebP keeps its size. More than 30
    // bytes are required because the furthest read below is byte 29.
    if (bytes.size() > 30 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WEBP") == 0) {
        const std::string chunk = bytes.substr(12, 4);
        // The lossy form has a trailing space in its chunk name. The low 14 bits of each
        // little-endian pair are the size, and the mask drops the two scaling bits above them.
        if (chunk == "VP8 ")
            return std::pair{(u8(26) | (u8(27) << 8)) & 0x3FFF, (u8(28) | (u8(29) << 8)) & 0x3FFF};
        // The lossless form packs width and height, each less one, into consecutive 14-bit fields,
        // so a stored 319 means 320. The top byte is made unsigned before its shift by 24, which
        // could otherwise reach the sign bit of an int.
        if (chunk == "VP8L") {
            const unsigned bits =
                u8(21) | (u8(22) << 8) | (u8(23) << 16) | (static_cast<unsigned>(u8(24)) << 24);
            return std::pair{static_cast<int>((bits & 0x3FFF) + 1),
                             static_cast<int>(((bits >> 14) & 0x3FFF) + 1)};
        }
        // The extended form stores the canvas width and height as 24-bit little-endian numbers,
        // again each less one.
        if (chunk == "VP8X") {
            return std::pair{(u8(24) | (u8(25) << 8) | (u8(26) << 16)) + 1,
                             (u8(27) | (u8(28) << 8) | (u8(29) << 16)) + 1};
        }
    }
    return std::nullopt;
}

// Looks only at the directory itself, not below it. Extensions are compared with their dot and in
// exact case, so ".PNG" does not count as ".png".
std::set<std::string> files_in(const fs::path& dir, const std::set<std::string>& extensions) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string())) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

TEST(Assets, EveryPictureTheCodeNamesIsInTheManifestAndOnDisk) {
    std::vector<std::string> errors;
    const SpriteTable sprites = SpriteTable::parse(embedded_file("pictures/manifest.txt"), &errors);
    EXPECT_TRUE(errors.empty());
    std::set<std::string> named;
    // Matches only lower-case letters and underscores between the quotes; a sprite name with a
    // digit in it would not be collected. Group 1 is the name without its quotes.
    const std::regex literal("\"(spr_[a-z_]+)\"");
    for (const auto& entry : fs::recursive_directory_iterator(assets.parent_path() / "src")) {
        const std::string text = read(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
            named.insert((*m)[1]);
        }
    }
    // Guards against a scan that found next to nothing, with which the loop below would pass
    // without checking much.
    ASSERT_GT(named.size(), 20u);
    for (const auto& sprite : named) EXPECT_GT(sprites.frame_count(sprite), 0) << sprite;
    for (int index = 0; index <= 16; ++index) {
        EXPECT_EQ(sprites.frame("spr_backdrop", index) != nullptr, is_backdrop(index))
            << "backdrop " << index;
    }
    EXPECT_GE(sprites.frame_count("spr_npc_player"), 4) << "at least four looks";
    EXPECT_EQ(sprites.frame_count("spr_head_player"), sprites.frame_count("spr_npc_player"))
        << "the head portraits hold the same looks";

    std::set<std::string> listed;
    for (const auto& [sprite, frames] : sprites.all()) {
        EXPECT_TRUE(named.count(sprite)) << sprite << " is shipped but nothing names it";
        for (const auto& [frame, info] : frames) {
            listed.insert(info.file);
            const std::string bytes = read(assets / "pictures" / info.file);
            auto size = picture_size(bytes);
            ASSERT_TRUE(size) << info.file << " is not a PNG or WebP picture";
            EXPECT_EQ(size->first, info.width) << info.file;
            EXPECT_EQ(size->second, info.height) << info.file;
        }
    }
    // Comparing whole sets catches both an unlisted file on disk and a listed file that is absent.
    // Frames may share a file, since the set holds it once.
    EXPECT_EQ(files_in(assets / "pictures", {".png", ".webp"}), listed)
        << "every shipped picture is used";
}

TEST(Assets, EveryMusicAndSoundIdHasItsTrack) {
    std::set<std::string> ids;
    for (std::string_view id :
         {"bgm_menu", "bgm_possible", "bgm_calm_night", "bgm_party", "bgm_beautiful_mystery",
          "bgm_haunting", "sfx_button", "sfx_whistle", "sfx_thud", "sfx_sirens"}) {
        EXPECT_TRUE(is_music(id) || is_sound(id)) << id;
        ids.insert(std::string(id) + ".ogg");
        const std::string bytes = read(assets / "audio" / (std::string(id) + ".ogg"));
        EXPECT_EQ(bytes.substr(0, 4), "OggS") << id;
    }
    // The other audio extensions are searched too, so a stray .wav or .mp3 makes the sets differ.
    EXPECT_EQ(files_in(assets / "audio", {".ogg", ".wav", ".mp3"}), ids)
        << "every shipped track is used";
}

TEST(Assets, EveryFontInTheManifestIsShippedWithItsLicence) {
    std::istringstream manifest{std::string(embedded_file("fonts/fonts.txt"))};
    std::set<std::string> named, ids;
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream fields(line);
        std::string id, file;
        // A blank line or a lone word fails the extraction first, so front() is never called on an
        // empty id.
        if (!(fields >> id >> file) || id.front() == '#') continue;
        named.insert(file);
        ids.insert(id);
    }
    for (std::string_view id : {"font_dialogue", "font_chapter", "font_chapter_title"}) {
        EXPECT_TRUE(ids.count(std::string(id))) << id;
    }
    EXPECT_EQ(files_in(assets / "fonts", {".ttf", ".otf"}), named) << "every shipped face is named";
    EXPECT_TRUE(fs::exists(assets / "fonts" / "OFL.txt"));
    const std::string licences = read(assets.parent_path() / "LICENSES-ASSETS.md");
    for (const auto& file : named) {
        EXPECT_NE(licences.find(file), std::string::npos)
            << file << " is missing from the licences";
    }
}

TEST(Assets, TheShippedFilesFitThePhoneDownloadBudget) {
    std::uintmax_t total = 0;
    for (const char* dir : {"pictures", "audio", "fonts"}) {
        for (const auto& entry : fs::directory_iterator(assets / dir)) {
            // Only files directly inside the three directories count towards the 10,000,000 bytes.
            if (entry.is_regular_file()) total += entry.file_size();  // the sources below stay home
        }
    }
    EXPECT_LT(total, 10u * 1000 * 1000) << total << " bytes";
}

// The binary carries its data files byte for byte, UTF-8 text ("café") included.
TEST(Assets, EmbeddedFilesMatchTheirSourcesByteForByte) {
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(embedded_files().empty());
    for (const EmbeddedFile& f : embedded_files()) {
        EXPECT_EQ(f.data, read(assets / f.name)) << f.name;
    }
}

}  // namespace
}  // namespace mw
