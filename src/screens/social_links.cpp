/*
 * Creates the pair of links, and draws, measures and opens each by its `Page` value. Whether a
 * link stays is settled once, in `on_create`, so the store must hold the loaded save by then.
 */
#include "screens/social_links.hpp"

#include "game.hpp"

namespace mw {

namespace {

constexpr float twitter_x = 235, facebook_x = 565;

}  // namespace

SocialLink::SocialLink(Game& game, std::string name, Page page, float x, float y, Shown shown)
    : Element(std::move(name)), game_(game), page_(page), x_(x), y_(y), shown_(shown) {}

void SocialLink::on_create() {
    // With chapter 14 in the store the link goes, with 15 it stays; `Shown::always` skips the
    // chapter test.
    if (shown_ == Shown::from_chapter_15 && game_.store.current_chapter < links_from_chapter) {
        runtime().remove(*this);
    }
}

std::string_view SocialLink::sprite() const {
    return page_ == Page::twitter ? "spr_button_twitter" : "spr_button_facebook";
}

void SocialLink::on_press() {
    const Settings& s = game_.settings;
    game_.services.browser.open_url(page_ == Page::twitter ? s.twitter_url : s.facebook_url);
}

void SocialLink::on_draw(Canvas& canvas) const {
    canvas.draw_picture(sprite(), 0, x_, y_);
}

std::optional<Rect> SocialLink::bounds() const {
    return game_.sprites().box(sprite(), 0, x_, y_);
}

void create_social_links(Game& game, std::string_view prefix, SocialLink::Shown shown) {
    // A string_view cannot be joined to a literal with `+`, so the prefix is copied first.
    const std::string p(prefix);
    game.runtime.create<SocialLink>(game, p + "_twitter", SocialLink::Page::twitter, twitter_x,
                                    social_links_y, shown);
    game.runtime.create<SocialLink>(game, p + "_facebook", SocialLink::Page::facebook, facebook_x,
                                    social_links_y, shown);
}

}  // namespace mw
