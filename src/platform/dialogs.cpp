#include "platform/dialogs.hpp"

#include <utility>

#include "platform/text_layout.hpp"

namespace mw {

namespace {

using dialog::box;
using dialog::cancel_button;
using dialog::field;
using dialog::ok_button;

// The widest tail of `text` that fits `width`, so that a very long name keeps the newest
// characters in view and costs a bounded amount of measuring per frame.
std::string_view visible_tail(Canvas& canvas, std::string_view text, float width) {
    constexpr std::size_t max_scan = 160;  // characters; far more than fit in the field
    std::size_t start = text.size();
    std::size_t chars = 0;
    while (start > 0 && chars < max_scan) {
        --start;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        ++chars;
    }
    std::string_view tail = text.substr(start);
    while (!tail.empty() && canvas.text_width(FontId::dialogue, tail) > width) {
        std::size_t cut = 1;
        while (cut < tail.size() && (static_cast<unsigned char>(tail[cut]) & 0xC0) == 0x80) ++cut;
        tail.remove_prefix(cut);
    }
    return tail;
}

// In the colours of the game's other controls: an opaque night-blue body with an amber edge.
void draw_button(Canvas& canvas, const Rect& r, std::string_view label) {
    canvas.fill_round_rect(r.x, r.y, r.x + r.w, r.y + r.h, 24, colors::night_blue, 1.0f);
    canvas.outline_round_rect(r.x, r.y, r.x + r.w, r.y + r.h, 24, colors::amber, 1.0f);
    TextStyle style;
    float w = canvas.text_width(FontId::dialogue, label);
    canvas.draw_text(r.x + (r.w - w) / 2, r.y + r.h / 2 - 13, label, style);
}

// The dimmed screen and the dialog's box, with the style its text is drawn in.
TextStyle draw_box(Canvas& canvas) {
    canvas.fill_round_rect(0, 0, canvas_width, canvas_height, 0, colors::black, 0.55f);
    canvas.fill_round_rect(box.x, box.y, box.x + box.w, box.y + box.h, 22, Color{16, 24, 56}, 1.0f);
    canvas.outline_round_rect(box.x, box.y, box.x + box.w, box.y + box.h, 22, colors::silver, 1.0f);
    TextStyle style;
    style.wrap_width = box.w - 60;
    style.line_spacing = 24;
    return style;
}

bool tapped(const InputEvent& event, const Rect& button) {
    return event.kind == InputEvent::Kind::tap && !event.anywhere_only &&
           button.contains(event.x, event.y);
}

}  // namespace

void erase_last_character(std::string& text) {
    if (text.empty()) return;
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
}

TextPrompt::TextPrompt(std::string caption, std::string default_text, Answer on_answer)
    : caption_(std::move(caption)),
      default_(default_text),
      text_(std::move(default_text)),
      on_answer_(std::move(on_answer)) {}

void TextPrompt::answer(std::string text) {
    // The continuation may open another overlay or leave the screen, so the prompt is gone
    // before it runs.
    Answer done = std::move(on_answer_);
    close();
    if (done) done(utf8_repaired(text));
}

void TextPrompt::cancel() {
    answer(default_);
}

void TextPrompt::handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::text) {
        text_ += utf8_repaired(event.text);
    } else if (event.kind == InputEvent::Kind::key) {
        if (event.key == Key::back) {
            erase_last_character(text_);
        } else if (event.key == Key::enter) {
            answer(text_);
        } else if (event.key == Key::escape) {
            cancel();
        }
    } else if (tapped(event, ok_button)) {
        answer(text_);
    } else if (tapped(event, cancel_button)) {
        cancel();
    }
}

void TextPrompt::draw(Canvas& canvas) const {
    const TextStyle style = draw_box(canvas);
    canvas.draw_text(box.x + 30, box.y + 40, caption_, style);
    canvas.fill_round_rect(field.x, field.y, field.x + field.w, field.y + field.h, 10,
                           Color{250, 250, 252}, 1.0f);
    TextStyle typed;
    typed.colors = solid(Color{20, 20, 30});
    std::string shown(visible_tail(canvas, text_, field.w - 40));
    shown += "|";
    canvas.draw_text(field.x + 16, field.y + 18, shown, typed);
    draw_button(canvas, cancel_button, "Cancel");
    draw_button(canvas, ok_button, "OK");
}

void MessageBox::handle(const InputEvent& event) {
    if ((event.kind == InputEvent::Kind::key &&
         (event.key == Key::enter || event.key == Key::escape)) ||
        tapped(event, ok_button)) {
        close();
    }
}

void MessageBox::draw(Canvas& canvas) const {
    const TextStyle style = draw_box(canvas);
    canvas.draw_text(box.x + 30, box.y + 60, text_, style);
    draw_button(canvas, ok_button, "OK");
}

}  // namespace mw
