// The browser page's loop: it turns the page's touches, clicks and keys (html5.h callbacks; with
// the page's style they stop the browser's own handling of them, no double-tap zoom, no
// scrolling, no selection and no mouse events faked after a touch, but leave a pinch to zoom)
// into the runtime's input, lets the shared fixed-step
// driver run the ticks due at each animation frame, and draws a frame only when the runtime says
// one is due, as the desktop window does. It knows the runtime and nothing else of the game.
//
// A browser works for every animation frame a page asks for, even one that draws nothing. So
// while the runtime is at rest (no tick can change anything until input comes) the page asks
// for none: it rests until input, an answer to its dialog or the page's own need to draw again
// (a new size or density) wakes it. On waking it first runs the ticks that fell due meanwhile,
// which change nothing, so that what wakes it is handled at the tick it would have been had the
// page never rested, and every fade and motion it starts runs as it does on the desktop.
//
// The page's own parts stand in for what a phone's browser cannot draw on a canvas: the name
// prompt is an in-page dialog with a real text field, so the phone's keyboard comes up, and the
// message box is an in-page box; both answer the overlay they stand for. The phone's back button
// is the back key (the page keeps a history entry of its own to catch it). For a screen reader
// the page lays a real, focusable button over each control the screen describes (the options
// with their captions, the panels' controls, the corner controls) and keeps the texts of an
// open panel beside them; using one is a tap where it stands. When the game ends,
// the page shows its "Thanks for playing" page, since a page cannot close its tab.
#pragma once

#include <string>
#include <vector>

#include "platform/accessible.hpp"
#include "platform/fixed_step.hpp"
#include "platform/runtime.hpp"
#include "platform/web/web_canvas.hpp"

namespace mw {

class WebPage {
public:
    WebPage(Runtime& runtime, WebCanvas& canvas) : runtime_(runtime), canvas_(canvas) {}
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Hooks the page's input and starts the loop of animation frames; returns at once, and the
    // page runs on. One page at a time.
    void start();

    // A test seam: while held, real time passes the game by and only the test's own ticks move
    // it; frames are still drawn.
    void hold_clock(bool held) { held_ = held; }

    // Something outside the loop may have changed the game or what the page shows (a test's
    // command, the page's new size): the next turn is the next animation frame.
    void wake();

    // What the page's own parts report.
    void back();
    void answer_prompt(std::string text);
    void cancel_prompt();
    void close_message();
    // The page's button for the screen's control at `index` of the list last handed over was
    // used: a tap where that control is drawn, or a tap anywhere.
    void use_control(int index);

private:
    // One turn: the ticks due, the overlays followed, the frame offered. False once the game
    // has ended.
    bool frame(double now_ms);
    // Asks for the next animation frame, unless the runtime is at rest.
    void schedule();
    void request_frame();
    void end();
    // Every input reaches the runtime through here: after the ticks that fell due while at rest.
    void post(InputEvent event);
    void tap_at_page(long css_x, long css_y);
    // Shows the in-page dialog of the overlay on top, or hides it when none is open.
    void follow_overlays();
    void answered();
    // Hands the page the screen's controls and texts when they changed, for its buttons.
    void follow_controls();
    // A finger or held mouse button moved, in CSS pixels: a drag of the canvas.
    void drag_to(long css_x, long css_y);
    void drag_to(long css_x, long from_css_y, long to_css_y);
    bool dialog_shows() const { return dialog_ || runtime_.wants_text_input(); }

    Runtime& runtime_;
    WebCanvas& canvas_;
    FixedStep clock_;
    double last_ms_ = -1;
    bool held_ = false;
    bool resting_ = false;  // no animation frame asked for
    // How long a frame may wait for its pictures with the player's input held for it; the page
    // shows its sign of loading from then on (page.js), and drops what the player does.
    static constexpr double hold_ms = 150;
    bool waiting_ = false;                // the frame offered last waits on something loading
    double waiting_since_ = 0;            // since when, in ms
    std::vector<InputEvent> held_input_;  // what came during a short wait
    const Overlay* followed_ = nullptr;   // the overlay on top when last looked
    bool dialog_ = false;                 // whether an in-page dialog shows for it
    std::vector<Described> controls_;     // what the page's buttons stand for, by index
    std::string controls_json_;           // as last handed over
    long dragging_ = -1;                  // the touch that drags, if one is down
    long drag_y_ = 0;                     // where it was last
    double last_touch_ms_ = -1e9;         // when a finger last touched or lifted
};

}  // namespace mw
