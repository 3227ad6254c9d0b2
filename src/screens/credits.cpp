// The credits screen: the heading, the credits in two columns and the links to the studio's
// pages. A tap anywhere leads to the main menu; a press on a link is a tap anywhere too, so
// the same press opens the page and leaves for the main menu, where the player returns from
// the browser. It plays and stops no sound: whatever music is playing runs on.
#include <span>
#include <string_view>

#include "game.hpp"
#include "screens/heading_page.hpp"
#include "screens/screens.hpp"
#include "screens/social_links.hpp"

namespace mw {

namespace {

struct CreditsLine {
    enum class Kind { heading, entry, gap } kind;
    std::string_view text;
};
using Kind = CreditsLine::Kind;

// The third-party entries are the ones in the repository's licence notes, with the libraries
// the game runs on.
constexpr CreditsLine left_column[] = {
    {Kind::heading, "Midnight Whistle"},
    {Kind::entry, "A game by Talvora"},
    {Kind::gap, ""},
    {Kind::heading, "Story and writing"},
    {Kind::entry, "The Talvora team"},
    {Kind::heading, "Programming"},
    {Kind::entry, "The Talvora team"},
    {Kind::heading, "Art"},
    {Kind::entry, "The Talvora team"},
    {Kind::heading, "Music and sound"},
    {Kind::entry, "The Talvora team"},
    {Kind::gap, ""},
    {Kind::heading, "Fonts"},
    {Kind::entry, "Noto Sans"},
    {Kind::entry, "Noto Sans Arabic, Hebrew,"},
    {Kind::entry, "Devanagari, Thai, Armenian"},
    {Kind::entry, "and Georgian"},
    {Kind::entry, "Noto Sans CJK (subset)"},
    {Kind::entry, "Noto Serif Display"},
    {Kind::entry, "Copyright Google LLC, Adobe"},
    {Kind::entry, "SIL Open Font License 1.1"},
};

constexpr CreditsLine right_column[] = {
    {Kind::heading, "Instrument sounds"},
    {Kind::entry, "Fluid (R3) General MIDI"},
    {Kind::entry, "SoundFont, by Frank Wen"},
    {Kind::entry, "and Toby Smithe"},
    {Kind::entry, "MIT licence"},
    {Kind::gap, ""},
    {Kind::heading, "Made with"},
    {Kind::entry, "librsvg, libwebp, pngquant,"},
    {Kind::entry, "HarfBuzz, fontTools,"},
    {Kind::entry, "FluidSynth, SoX,"},
    {Kind::entry, "vorbis-tools and NumPy"},
    {Kind::gap, ""},
    {Kind::heading, "Runs on"},
    {Kind::entry, "SDL2, SDL2_image, SDL2_ttf"},
    {Kind::entry, "and SDL2_mixer: zlib licence"},
    {Kind::entry, "FriBidi: LGPL 2.1 or later"},
    {Kind::entry, "FreeType: FreeType License"},
    {Kind::entry, "HarfBuzz: Old MIT licence"},
    {Kind::gap, ""},
    {Kind::heading, "Thank you for playing!"},
};

constexpr float heading_y = 130;
constexpr float column_x[] = {40, 430};
constexpr float columns_top = 280;
constexpr float line_height = 32;
constexpr float gap_height = 24;
constexpr float entry_indent = 18;
constexpr Rect band{20, columns_top - 22, 760, 676};

// The left and the right column, top to bottom.
std::span<const CreditsLine> credits_column(int column) {
    if (column == 0) return left_column;
    return right_column;
}

class CreditsTitle : public HeadingPage {
public:
    explicit CreditsTitle(Game& game)
        : HeadingPage(game, "menu_title_credits", "spr_menu_title_credits", heading_y,
                      main_menu_screen) {}

private:
    void draw_page(Canvas& canvas) const override {
        draw_dimmed_band(canvas, band);
        for (int column = 0; column < 2; ++column) {
            float y = columns_top;
            for (const CreditsLine& line : credits_column(column)) {
                if (line.kind == Kind::gap) {
                    y += gap_height;
                    continue;
                }
                const float indent = line.kind == Kind::entry ? entry_indent : 0;
                canvas.draw_text(column_x[column] + indent, y, line.text, TextStyle{});
                y += line_height;
            }
        }
    }
};

}  // namespace

void build_credits(Game& game) {
    game.runtime.create<CreditsTitle>(game);
    create_social_links(game, "button_credits", SocialLink::Shown::always);
}

}  // namespace mw
