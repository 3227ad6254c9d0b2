// Scene presentation: the title card, the dialogue panel and the speaker's portrait and name.
// These draw from the chapter's scene fields and `store` each time and change nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services.hpp"
#include "platform/sprites.hpp"
#include "state/store.hpp"
#include "story/layout.hpp"

namespace mw {

struct SceneFields {
    std::string character;
    std::string dialogue;
    std::string chapter_title;
    std::string chapter_number;
};

enum class Side { left, right };

struct SpeakerRow {
    std::string_view id;
    std::string_view portrait;
    bool picture_by_look;  // the player's portrait shows the look index; the others their first
    Side side;
    std::string_view label;  // empty: the player's name
    Color label_color;
};

// Narration's own id in the scripts. It has no row: every id without one is drawn as narration,
// though the checker only lets scripts write the rows' ids and this one.
inline constexpr std::string_view narration_speaker = "story";

// The row whose id equals `id` exactly, letter case included; nothing for narration. The rows
// are the one list of the story's speaker ids.
const SpeakerRow* speaker_row(std::string_view id);
// The name label a speaker's line shows: the row's label, or the player's name; empty for
// narration.
std::string_view shown_name(std::string_view id, const Store& store);

// The frame of the player's portrait set for a look index: the look itself where it has a
// picture, else the first look.
int look_frame(int look, int look_count);

// The player's label colour: the player's name wherever it is drawn.
inline constexpr Color player_label_color{250, 135, 250};

void draw_chapter_start(Canvas& canvas, const SceneFields& scene);
// The panel and the name label in the layout of a text size; standard unless told.
void draw_dialogue(Canvas& canvas, const SceneFields& scene,
                   const layout::SizedLayout& text = layout::standard_text);
void draw_character(Canvas& canvas, const SceneFields& scene, const Store& store,
                    const SpriteTable& sprites,
                    const layout::SizedLayout& text = layout::standard_text);

}  // namespace mw
