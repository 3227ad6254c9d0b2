// The links to the studio's Twitter and Facebook pages. A press opens the page in the system's
// web browser. The main menu shows them only once chapter 15 is reached; the credits always.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime.hpp"

namespace mw {

class Game;

// From this chapter on the main menu shows the links: the player has finished chapter 14.
inline constexpr int links_from_chapter = 15;
// The height of the pair's centre line on both screens.
inline constexpr float social_links_y = 1200;

class SocialLink : public Element {
public:
    enum class Page { twitter, facebook };
    enum class Shown { always, from_chapter_15 };

    SocialLink(Game& game, std::string name, Page page, float x, float y, Shown shown);

    // A link shown from chapter 15 on removes itself, as it is created, below that chapter.
    void on_create() override;
    void on_press() override;
    void on_draw(Canvas& canvas) const override;
    std::optional<Rect> bounds() const override;

private:
    std::string_view sprite() const;
    Game& game_;
    Page page_;
    float x_;
    float y_;
    Shown shown_;
};

// The pair side by side near the bottom of the canvas, named `<prefix>_twitter` and
// `<prefix>_facebook`.
void create_social_links(Game& game, std::string_view prefix, SocialLink::Shown shown);

}  // namespace mw
