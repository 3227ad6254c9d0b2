// The stay-tuned screen, after chapter 16: the heading and a promise of more to come. A tap
// anywhere leads to the credits. It plays and stops no sound: the chapter's music runs on.
#include "game.hpp"
#include "screens/heading_page.hpp"
#include "screens/screens.hpp"
#include "story/layout.hpp"

namespace mw {

namespace {

constexpr float centre_x = HeadingPage::centre_x;
constexpr float heading_y = 470;
constexpr float message_y = 640;
constexpr float hint_y = 1100;
constexpr Rect band{140, message_y - 24, 520, 224};

constexpr std::string_view message[] = {
    "The story continues.",
    "A bonus chapter is waiting for you:",
    "choose Continue on the main menu.",
    "",
    "Thank you for playing Midnight Whistle!",
};
constexpr std::string_view hint = "Tap anywhere to continue";

void draw_centred(Canvas& canvas, float y, std::string_view text, float alpha = 1.0f) {
    TextStyle style;
    style.alpha = alpha;
    const float width = canvas.text_width(style.font, text);
    canvas.draw_text(centre_x - width / 2, y, text, style);
}

class StayTunedTitle : public HeadingPage {
public:
    explicit StayTunedTitle(Game& game)
        : HeadingPage(game, "menu_title_staytuned", "spr_menu_title_staytuned", heading_y,
                      credits_screen) {}

private:
    void draw_page(Canvas& canvas) const override {
        draw_dimmed_band(canvas, band);
        float y = message_y;
        for (std::string_view line : message) {
            if (!line.empty()) draw_centred(canvas, y, line);
            y += layout::line_spacing * 1.5f;
        }
        draw_centred(canvas, hint_y, hint, 0.7f);
    }
};

}  // namespace

void build_stay_tuned(Game& game) {
    game.runtime.create<StayTunedTitle>(game);
}

}  // namespace mw
