// The two dialogs of the game, the first two kinds of overlay: the text prompt (a caption, a
// field holding a default text, Cancel and OK) and the message box (a text and OK).
//
// They are drawn through the game's own canvas, so every backend shows the same ones; a backend
// only feeds them taps, keys and typed text.
#pragma once

#include <functional>
#include <string>

#include "platform/overlay.hpp"

namespace mw {

// Where the dialogs stand on the canvas.
namespace dialog {
inline constexpr Rect box{60, 430, 680, 340};
inline constexpr Rect field{90, 530, 620, 64};
inline constexpr Rect ok_button{510, 660, 200, 76};
inline constexpr Rect cancel_button{290, 660, 200, 76};
}  // namespace dialog

// Typed text edits the field, Backspace deletes one character, Enter or OK answers with the
// field's text, Escape or Cancel answers with the default text unchanged. The answer is handed
// to the continuation given on opening, after the prompt has closed. The answer is always text:
// each byte of it that is not UTF-8 comes out as U+FFFD, whatever the keyboard or a script sent.
class TextPrompt : public Overlay {
public:
    using Answer = std::function<void(std::string)>;

    TextPrompt(std::string caption, std::string default_text, Answer on_answer);

    const std::string& caption() const { return caption_; }
    const std::string& default_text() const { return default_; }
    // The field's text as edited so far.
    const std::string& text() const { return text_; }

    // Close the prompt with this answer, or with the default text.
    void answer(std::string text);
    void cancel();

    void handle(const InputEvent& event) override;
    void draw(Canvas& canvas) const override;
    bool wants_text_input() const override { return true; }

private:
    std::string caption_;
    std::string default_;
    std::string text_;
    Answer on_answer_;
};

// Enter, Escape or OK closes it.
class MessageBox : public Overlay {
public:
    explicit MessageBox(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void dismiss() { close(); }

    void handle(const InputEvent& event) override;
    void draw(Canvas& canvas) const override;

private:
    std::string text_;
};

// Removes the last UTF-8 character of `text`, if any.
void erase_last_character(std::string& text);

}  // namespace mw
