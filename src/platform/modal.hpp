// The modal name prompt and message box.
//
// A modal is a state the game waits in, not a nested loop: opening one returns at once, the
// runtime stops moving the game while it is open, and the prompt's answer is handed to the
// continuation given when it was opened. The dialog is drawn through the game's own canvas, so
// every backend shows the same one; a backend only feeds it taps, keys and typed text.
#pragma once

#include <functional>
#include <string>

#include "platform/input.hpp"
#include "platform/services.hpp"

namespace mw {

class Modal {
public:
    enum class Kind { none, prompt, message };
    using Answer = std::function<void(std::string)>;

    void open_prompt(std::string caption, std::string default_text, Answer on_answer);
    void show_message(std::string text);

    Kind kind() const { return kind_; }
    bool is_open() const { return kind_ != Kind::none; }
    const std::string& caption() const { return caption_; }
    const std::string& default_text() const { return default_; }
    // The prompt's text as edited so far, or the message box's text.
    const std::string& text() const { return text_; }

    // Closes the prompt with this answer. False if no prompt is open.
    bool answer(std::string text);
    // Closes the prompt with its default text, unchanged. False if no prompt is open.
    bool cancel();
    // Closes the message box. False if none is open.
    bool close_message();
    // Closes whatever is open without answering, when the screen that asked goes away.
    void dismiss();

    // Input while open: typed text edits the prompt, Backspace deletes one character, Enter
    // confirms, Escape cancels; a tap on the dialog's buttons does the same.
    void handle(const InputEvent& event);
    void draw(Canvas& canvas) const;

    // Dialog layout on the canvas.
    static constexpr Rect box{60, 430, 680, 340};
    static constexpr Rect field{90, 530, 620, 64};
    static constexpr Rect ok_button{510, 660, 200, 76};
    static constexpr Rect cancel_button{290, 660, 200, 76};

private:
    void close_prompt(std::string answer);

    Kind kind_ = Kind::none;
    std::string caption_;
    std::string default_;
    std::string text_;
    Answer on_answer_;
};

// Removes the last UTF-8 character of `text`, if any.
void erase_last_character(std::string& text);

}  // namespace mw
