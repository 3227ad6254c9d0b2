#include "start_up.hpp"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "chapters/embedded_story.hpp"
#include "embedded.hpp"
#include "platform/text_metrics.hpp"
#include "story/choice_controls.hpp"
#include "story/layout.hpp"

namespace mw {

namespace {

// Every "*.story" file of a folder, in name order.
std::optional<std::vector<SourceFile>> story_folder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".story") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({entry.path().filename().string(), text.str()});
    }
    if (ec) return std::nullopt;
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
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
    if (story_dir) {
        auto folder = story_folder(*story_dir);
        if (!folder) {
            errors << "midnight-whistle: cannot read the story folder " << story_dir->string()
                   << '\n';
            return std::nullopt;
        }
        sources = std::move(*folder);
    }
    CheckedStory story = load_story(sources, story_text_fit(data.sprites));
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
