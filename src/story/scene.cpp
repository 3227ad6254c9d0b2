/*
 * Holds the table of speakers and draws a scene from it: title card, dialogue panel, portrait and
 * name label. A speaker id is looked up in `rows`, and its row decides the picture, the side, the
 * label and the colour. An id without a row gets neither portrait nor label, while the dialogue
 * panel depends only on there being text. The panel and the label take their measurements from the
 * same `SizedLayout`, so one text size must be passed to both.
 */
#include "story/scene.hpp"

#include "story/layout.hpp"

namespace mw {

namespace {

// The label colours are magenta, green, yellow and red, in shades of our palette light enough
// to keep 4.5:1 contrast on the panel over any backdrop; speakers who share a colour differ in
// shade (the player's bright magenta against Sophia's rose and Lily's lavender; Chris's mint
// green against Adam's lime; the grounds keeper's coral against Mr. Withers' rose red).
constexpr Color sophia_magenta{255, 150, 185}, lily_magenta{225, 160, 255};
constexpr Color chris_green{100, 230, 150}, adam_green{205, 240, 100};
constexpr Color anna_yellow{255, 222, 90};
constexpr Color keeper_red{255, 150, 95}, withers_red{255, 135, 150};

// Ids must be unique, since the lookup stops at the first match. "player_chris" and "Chris" are
// separate rows with one label and colour but different portraits and sides.
constexpr SpeakerRow rows[] = {
    {"player", "spr_npc_player", true, Side::left, "", player_label_color},
    {"player_chris", "spr_npc_chris_player", false, Side::left, "Chris", chris_green},
    {"Sophia", "spr_npc_sophia", false, Side::right, "Sophia", sophia_magenta},
    {"Chris", "spr_npc_chris", false, Side::right, "Chris", chris_green},
    {"Anna", "spr_npc_anna", false, Side::right, "Anna", anna_yellow},
    {"Lily", "spr_npc_lily", false, Side::right, "Lily", lily_magenta},
    {"Adam", "spr_npc_adam", false, Side::right, "Adam", adam_green},
    {"groundskeeper", "spr_npc_groundskeeper", false, Side::right, "Grounds Keeper", keeper_red},
    {"withers", "spr_npc_withers", false, Side::right, "Mr. Withers", withers_red},
};

}  // namespace

// The pointer leads into a constant table, so callers may keep it.
const SpeakerRow* speaker_row(std::string_view id) {
    for (const auto& row : rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// For a row with an empty label the view looks into `store.player_name` itself, so it holds only
// until that name changes or the store goes.
std::string_view shown_name(std::string_view id, const Store& store) {
    const SpeakerRow* row = speaker_row(id);
    if (!row) return {};
    return row->label.empty() ? std::string_view(store.player_name) : row->label;
}

// With three pictures, looks 0 to 2 stand for themselves, and 3 or -1 falls back to 0. A count of
// 0 also gives 0.
int look_frame(int look, int look_count) {
    return look >= 0 && look < look_count ? look : 0;
}

void draw_chapter_start(Canvas& canvas, const SceneFields& scene) {
    TextStyle number;
    number.font = FontId::chapter;
    canvas.draw_text(layout::chapter_number_x, layout::chapter_number_y, scene.chapter_number,
                     number);
    TextStyle title;
    title.font = FontId::chapter_title;
    canvas.draw_text(layout::chapter_title_x, layout::chapter_title_y, scene.chapter_title, title);
}

void draw_dialogue(Canvas& canvas, const SceneFields& scene, const layout::SizedLayout& text) {
    // No text means no panel at all, not an empty one.
    if (scene.dialogue.empty()) return;
    using namespace layout;
    // Only the bottom edge follows the text size; the other three are fixed. Fill and outline must
    // use the same corners and radius, and the outline comes second so that the fill doesn't cover
    // it.
    canvas.fill_round_rect(panel_left, panel_top, panel_right, text.panel_bottom, panel_radius,
                           panel_blue, panel_opacity);
    canvas.outline_round_rect(panel_left, panel_top, panel_right, text.panel_bottom, panel_radius,
                              colors::silver, 1.0f);
    TextStyle style;
    style.font = text.font;
    style.wrap_width = dialogue_wrap;
    style.line_spacing = text.line_spacing;
    style.edge = TextEdge::soft;
    canvas.draw_text(panel_left + text_margin, text.dialogue_y, scene.dialogue, style);
}

void draw_character(Canvas& canvas, const SceneFields& scene, const Store& store,
                    const SpriteTable& sprites, const layout::SizedLayout& text) {
    const SpeakerRow* row = speaker_row(scene.character);
    if (!row) return;
    // The frame count is asked for only where the look picks the picture; other speakers show
    // frame 0.
    const int frame = row->picture_by_look
                          ? look_frame(store.player_look, sprites.frame_count(row->portrait))
                          : 0;
    const float x = row->side == Side::left ? layout::slot_left_x : layout::slot_right_x;
    canvas.draw_picture(row->portrait, frame, x, layout::slot_y);
    TextStyle label;
    label.font = text.font;
    label.colors = system_text(row->label_color);
    label.edge = TextEdge::soft;
    canvas.draw_text(layout::panel_left + layout::text_margin, text.name_label_y,
                     shown_name(scene.character, store), label);
}

}  // namespace mw
