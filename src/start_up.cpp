#include "start_up.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>

#include "chapters/catalogue.hpp"
#include "chapters/embedded_story.hpp"
#include "embedded.hpp"
#include "platform/text_metrics.hpp"
#include "story/choice_controls.hpp"
#include "story/layout.hpp"

namespace mw {

namespace {

// A script larger than this is no chapter a writer wrote; the longest shipped one is 40 KB.
constexpr std::uintmax_t max_script_size = 4u << 20;

// One chapter script of a story folder, or what keeps it from being read. Only a regular file
// is opened (a link to one is followed), so that a pipe or a device named like a script cannot
// hold the start up.
std::optional<std::string> read_script(const std::filesystem::path& path, std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "it is not a regular file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > max_script_size) {
        why = "it is larger than " + std::to_string(max_script_size >> 20) + " MB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        why = "a read failed";
        return std::nullopt;
    }
    return std::move(text).str();
}

// Every "*.story" file of a folder, in name order; a file that cannot be read is a fault of
// its own, at line 0.
std::optional<std::vector<SourceFile>> story_folder(const std::filesystem::path& dir,
                                                    std::vector<Fault>& faults) {
    std::error_code ec;
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".story") continue;
        const std::string name = entry.path().filename().string();
        std::string why;
        if (auto text = read_script(entry.path(), why)) {
            files.push_back({name, std::move(*text)});
        } else {
            faults.push_back({name, 0, "cannot read the script: " + why});
        }
    }
    if (ec) return std::nullopt;
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    std::sort(faults.begin(), faults.end(),
              [](const Fault& a, const Fault& b) { return a.file < b.file; });
    return files;
}

}  // namespace

TextFit story_text_fit(const SpriteTable& sprites) {
    TextFit fit;
    fit.measure = [](std::string_view s) { return text_width(FontId::dialogue, s); };
    if (const auto* button = sprites.frame(choice_button_sprite, 0)) {
        fit.caption_width = static_cast<float>(button->width) - layout::caption_dx * 2;
    }
    return fit;
}

std::optional<GameData> load_game_data(const std::optional<std::filesystem::path>& story_dir,
                                       std::ostream& errors) {
    GameData data;
    std::vector<std::string> manifest_errors;
    data.sprites = SpriteTable::parse(embedded_file("pictures/manifest.txt"), &manifest_errors);
    for (const auto& e : manifest_errors) errors << "pictures/manifest.txt:" << e << '\n';

    std::vector<SourceFile> sources = embedded_story_sources();
    std::vector<Fault> unreadable;
    if (story_dir) {
        auto folder = story_folder(*story_dir, unreadable);
        if (!folder) {
            errors << "midnight-whistle: cannot read the story folder " << story_dir->string()
                   << '\n';
            return std::nullopt;
        }
        if (folder->empty() && unreadable.empty()) {
            errors << "midnight-whistle: the story folder " << story_dir->string()
                   << " holds no chapter scripts (*.story files)\n";
            return std::nullopt;
        }
        sources = std::move(*folder);
    }
    CheckedStory story = load_story(sources, story_text_fit(data.sprites));
    story.faults.insert(story.faults.begin(), unreadable.begin(), unreadable.end());
    // New Game opens chapter 1: a story without it could not be played at all.
    if (story.faults.empty() && !story.chapters.count(1)) {
        story.faults.push_back({catalogue_entry(1)->object() + ".story", 0,
                                "the story has no chapter 1, where New Game begins"});
    }
    for (const auto& fault : story.faults) errors << fault.to_string() << '\n';
    if (!story.faults.empty() || !manifest_errors.empty()) {
        errors << "midnight-whistle: the story has " << story.faults.size() + manifest_errors.size()
               << " fault(s); not starting\n";
        return std::nullopt;
    }
    data.chapters = std::move(story.chapters);
    data.unwritten = std::move(story.unwritten);
    data.warnings = std::move(story.warnings);
    return data;
}

}  // namespace mw
