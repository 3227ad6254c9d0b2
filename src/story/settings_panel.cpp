#include "story/settings_panel.hpp"

#include <algorithm>

#include "game.hpp"
#include "platform/text_metrics.hpp"
#include "story/panel.hpp"

namespace mw {

namespace {

constexpr float first_row_y = SettingsPanel::box.y + 110;
constexpr float row_height = 136;
constexpr float control_top = 44;  // below the row's label
constexpr float control_height = 72;
constexpr float left = SettingsPanel::box.x + 32;
constexpr float right = SettingsPanel::box.x + SettingsPanel::box.w - 32;
// The gaps beside the bar leave room for the step controls and, on the right, the percentage. With
// the present box the row runs from 72 to 728 and the bar from 168 to 552.
constexpr float bar_left = left + 96, bar_right = right - 176;
constexpr Color chosen_fill{214, 112, 40};
constexpr Color chosen_edge{255, 241, 214};
constexpr Color chip_fill{40, 60, 120};

struct Row {
    std::string_view setting;
    std::string_view heading;
    std::vector<std::string> words;  // what the chips show; empty for a volume
};

// The settings table's rows, in its order, its words as the chips show them.
const std::vector<Row>& rows() {
    static const std::vector<Row> all = [] {
        std::vector<Row> out;
        for (const SettingInfo& info : setting_rows()) {
            Row row{info.name, info.heading, {}};
            for (std::string_view word : info.words) {
                std::string shown(word);
                if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') shown[0] -= 'a' - 'A';
                row.words.push_back(std::move(shown));
            }
            out.push_back(std::move(row));
        }
        return out;
    }();
    return all;
}

// The rows start at 260, 136 apart, so the sixth stands at 940.
float row_y(std::size_t row) {
    return first_row_y + row_height * static_cast<float>(row);
}

TextStyle label_style() {
    TextStyle style;
    style.font = FontId::dialogue_large;
    return style;
}

void draw_centred(Canvas& canvas, const Rect& r, std::string_view text, const TextStyle& style) {
    const float w = canvas.text_width(style.font, text);
    canvas.draw_text(r.x + (r.w - w) / 2, r.y + (r.h - line_height(style.font)) / 2, text, style);
}

// Goes through the setting's member pointer, so one function reads any row's value.
int value_of(const PlayerSettings& s, std::string_view setting) {
    return s.*setting_row(setting)->field;
}

std::string percent(int volume) {
    return std::to_string(volume) + "%";
}

}  // namespace

const std::vector<SettingsPanel::Control>& SettingsPanel::controls() {
    // Built on the first call and kept. The views in it point at string literals, so they stay
    // valid.
    static const std::vector<Control> all = [] {
        std::vector<Control> out;
        for (std::size_t i = 0; i < rows().size(); ++i) {
            const Row& row = rows()[i];
            const float y = row_y(i) + control_top;
            if (row.words.empty()) {
                // The lowering step stands from 72 to 152 and the raising one from 560 to 640,
                // each 80 wide and clear of the bar by 16 and 8.
                out.push_back({row.setting,
                               -volume_step,
                               true,
                               {left, y, 80, control_height},
                               "",
                               row.heading});
                out.push_back({row.setting,
                               volume_step,
                               true,
                               {bar_right + 8, y, 80, control_height},
                               "",
                               row.heading});
                continue;
            }
            const float gap = 16;
            const auto n = static_cast<float>(row.words.size());
            // Shares the row's width of 656 among the chips after taking out the gaps. Three words
            // give (656 - 32) / 3 = 208 each, at 72, 296 and 520, so the last ends at 728; two
            // give 320 each.
            const float w = (right - left - gap * (n - 1)) / n;
            for (std::size_t k = 0; k < row.words.size(); ++k) {
                const float x = left + (w + gap) * static_cast<float>(k);
                out.push_back({row.setting,
                               static_cast<int>(k),
                               false,
                               {x, y, w, control_height},
                               row.words[k],
                               row.heading});
            }
        }
        return out;
    }();
    return all;
}

void SettingsPanel::use(const Control& control) {
    // Works on a copy, so the game receives the whole changed set in one call.
    PlayerSettings changed = game_.player_settings();
    const SettingInfo& info = *setting_row(control.setting);
    int& value = changed.*info.field;
    // Only a step is clamped: one that would pass the setting's minimum or maximum stops there. A
    // chip's value is stored as it is.
    value = control.step ? std::clamp(value + control.value, info.minimum, info.maximum)
                         : control.value;
    game_.change_settings(changed);
}

void SettingsPanel::handle(const InputEvent& event) {
    // Closing is tested first and returns at once, so the same event can't change a setting as
    // well.
    if (closes_panel(event) || tap_in(event, close_box(box))) {
        close();
        return;
    }
    for (const Control& c : controls()) {
        if (tap_in(event, c.box)) {
            use(c);
            // One tap works one control at most.
            return;
        }
    }
}

void SettingsPanel::draw(Canvas& canvas) const {
    draw_panel(canvas, box, "Settings");
    const PlayerSettings& s = game_.player_settings();
    const TextStyle label = label_style();
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row& row = rows()[i];
        canvas.draw_text(left, row_y(i), row.heading, label);
        // Rows with words are finished here; their chips are drawn in the loop over the controls
        // below.
        if (!row.words.empty()) continue;
        // The volume's bar between its steps, filled as far as it stands, and its percentage.
        const int volume = value_of(s, row.setting);
        const float y = row_y(i) + control_top + control_height / 2;
        canvas.fill_round_rect(bar_left, y - 10, bar_right, y + 10, 10, Color{10, 14, 36}, 1.0f);
        // A volume of 50 fills the bar to 168 + 384 * 0.5 = 360.
        const float filled = bar_left + (bar_right - bar_left) * static_cast<float>(volume) / 100;
        // At zero the filled part would have no width, so it is left out. When muted it is drawn
        // fainter but keeps its length, since muting leaves the volume number alone.
        if (volume > 0) {
            canvas.fill_round_rect(bar_left, y - 10, filled, y + 10, 10, chosen_fill,
                                   s.mute ? 0.4f : 1.0f);
        }
        canvas.outline_round_rect(bar_left, y - 10, bar_right, y + 10, 10, colors::silver, 1.0f);
        canvas.draw_text(bar_right + 100, y - line_height(label.font) / 2, percent(volume), label);
    }
    for (const Control& c : controls()) {
        const Rect& r = c.box;
        // Steps are pictures with no chosen state; the sign of the step picks the picture.
        if (c.step) {
            canvas.draw_picture(c.value < 0 ? "spr_button_minus" : "spr_button_plus", 0,
                                r.x + r.w / 2, r.y + r.h / 2);
            continue;
        }
        // The chip whose value equals the stored one is lit, so one chip of a row at most is
        // chosen.
        const bool chosen = value_of(s, c.setting) == c.value;
        canvas.fill_round_rect(r.x, r.y, r.x + r.w, r.y + r.h, 18, chosen ? chosen_fill : chip_fill,
                               0.95f);
        canvas.outline_round_rect(r.x, r.y, r.x + r.w, r.y + r.h, 18,
                                  chosen ? chosen_edge : colors::silver, 1.0f);
        draw_centred(canvas, r, c.label, label);
    }
}

void SettingsPanel::describe(std::vector<Described>& out) const {
    const PlayerSettings& s = game_.player_settings();
    for (const Control& c : controls()) {
        // A step's own value says nothing of where the volume stands, so the current percentage
        // goes into its text. Chips are given as toggles with their state instead.
        if (c.step) {
            out.push_back({std::string(c.value < 0 ? "Lower " : "Raise ") + std::string(c.heading) +
                               " (now " + percent(value_of(s, c.setting)) + ")",
                           c.box});
        } else {
            out.push_back({std::string(c.heading) + ": " + std::string(c.label), c.box,
                           Described::Role::toggle, value_of(s, c.setting) == c.value});
        }
    }
    out.push_back({"Close settings", close_box(box)});
}

}  // namespace mw
