/*
 * Plays a chapter by keeping its place in store.current_frame and turning each step into changes
 * to the scene, the record and the sound. on_create sets the starting state; after that taps reach
 * advance() and the timer reaches on_timer(), which look up the current frame, pick its operations
 * with step_ops and hand them to run(). Line, reply, name and closing frames count on before their
 * step runs, while choice and look frames leave the count alone and put up controls. on_draw only
 * reads what these steps left behind.
 */
#include "story/chapter_runner.hpp"

#include "game.hpp"
#include "platform/dialogs.hpp"
#include "state/save_file.hpp"
#include "story/choice_controls.hpp"
#include "story/layout.hpp"
#include "story/look_chooser.hpp"
#include "story/notification.hpp"

namespace mw {

namespace {
constexpr std::string_view backdrop_sprite = "spr_backdrop";
}

// The base is built before setup_, so setup.object is read before setup is moved from. The game
// and the script are held by reference and must outlive the chapter.
ChapterObject::ChapterObject(Game& game, const ChapterScript& script, ChapterSetup setup)
    : Element(setup.object), game_(game), script_(script), setup_(std::move(setup)) {
    set_layer(layout::scene);
}

Store& ChapterObject::store() const {
    return game_.store;
}

void ChapterObject::on_create() {
    Audio& audio = game_.services.audio;
    // Stops whatever the previous screen left playing, so that two loops never overlap.
    audio.stop_all();
    audio.play_loop(script_.music);
    game_.services.ads.load_interstitial();
    Store& s = store();
    s.current_chapter = setup_.number;
    // Frame 0 also makes on_draw show the title card until the first step counts on.
    s.current_frame = 0;
    s.temp_choice = 0;
    scene_.character.clear();
    scene_.dialogue.clear();
    scene_.chapter_title = script_.title;
    scene_.chapter_number = setup_.label;
    if (setup_.decides_temp_love) {
        // A tie, 0 against 0 included, goes to Chris; the lead is fixed for the chapter.
        temp_love = s.chris_love >= s.sophia_love ? 0 : 1;
    }
    game_.story_events.chapter_opened(setup_.number, scene_.chapter_number, scene_.chapter_title);
}

// Operations take effect in the order given, but the line is reported once, after the last of
// them. A step with two lines thus reports only the second, with the speaker as the whole step
// leaves it.
void ChapterObject::run(const std::vector<const Op*>& ops) {
    Audio& audio = game_.services.audio;
    bool shows_line = false;
    for (const Op* op : ops) {
        switch (op->kind) {
            case OpKind::speaker:
                scene_.character = op->text;
                break;
            case OpKind::line:
                // Filled in from the record as it stands now, so a score added later in the same
                // step does not show in this text.
                scene_.dialogue = fill_in(op->text, store());
                shows_line = true;
                break;
            case OpKind::backdrop:
                backdrop_ = op->value;
                break;
            case OpKind::music:
                audio.stop_all();
                audio.play_loop(op->text);
                break;
            case OpKind::sound:
                audio.play_once(op->text);
                break;
            case OpKind::follower_gain:
                gain_random_followers(game_);
                break;
            case OpKind::add_score:
                add_to(store().*(op->score), op->value);
                break;
            case OpKind::option:
                // Values 0 to 2 match choice_a to choice_c. If option 2 comes first, the list
                // grows to three and entries 0 and 1 stay empty until their own options fill them.
                if (op->value >= 0 && op->value < 3) {
                    if (captions_.size() <= static_cast<std::size_t>(op->value)) {
                        captions_.resize(static_cast<std::size_t>(op->value) + 1);
                    }
                    captions_[static_cast<std::size_t>(op->value)] = op->text;
                }
                break;
        }
    }
    if (shows_line) {
        game_.story_events.line_shown({scene_.character,
                                       std::string(shown_name(scene_.character, store())),
                                       scene_.dialogue});
    }
}

// The captions go into the record before the buttons are created. With two options choice_c keeps
// its earlier text, and only two buttons are made.
void ChapterObject::present_choice() {
    Store& s = store();
    const std::size_t count = captions_.size();
    if (count > 0) s.choice_a = captions_[0];
    if (count > 1) s.choice_b = captions_[1];
    if (count > 2) s.choice_c = captions_[2];
    for (std::size_t i = 0; i < count; ++i) {
        game_.runtime.create<ChoiceButton>(game_, static_cast<int>(i));
    }
    game_.story_events.options_offered(captions_);
}

void ChapterObject::present_look() {
    game_.runtime.create<LookChooser>(game_);
    game_.runtime.create<ConfirmLook>(game_);
}

void ChapterObject::ask_name(const Frame& frame) {
    // Counted on before the prompt opens, so by the time of the answer the record no longer names
    // this frame. That is why the callback keeps a pointer to it.
    store().current_frame += 1;
    const int number = setup_.number;
    const Frame* asked = &frame;
    game_.runtime.overlays().open<TextPrompt>(std::string(name_prompt_caption), store().player_name,
                                              [this, number, asked](std::string answer) {
                                                  // The chapter may have gone while the prompt
                                                  // stood; then there is nobody to greet.
                                                  if (game_.chapter_object(number) != this) return;
                                                  // Stored before the step runs, so that lines filled
                                                  // in from the record see the new name.
                                                  store().player_name = std::move(answer);
                                                  run(step_ops(*asked, context()));
                                              });
}

void ChapterObject::close(const Frame& frame) {
    store().current_frame += 1;
    // The step runs before the scene is cleared: its line is still reported and its scores reach
    // the save, but the speaker, backdrop and text it sets are replaced below.
    run(step_ops(frame, context()));
    scene_.character = std::string(narration_speaker);
    backdrop_ = closing_backdrop;
    scene_.dialogue.clear();
    end_chapter(game_);
}

const Frame* ChapterObject::frame_to_run() const {
    return script_.frame(store().current_frame);
}

bool ChapterObject::waits_for_player() const {
    return game_.runtime.group_exists(default_choice) || game_.runtime.exists("player_look_choose");
}

// A frame number the script lacks does nothing, as does a reply frame.
void ChapterObject::advance() {
    const Frame* frame = frame_to_run();
    if (!frame) return;
    switch (frame->kind) {
        case FrameKind::reply:
            return;  // run only by the reply timer
        case FrameKind::line:
            // By the time the line is reported the record already names the next frame: frame 4's
            // line goes out with current_frame at 5.
            store().current_frame += 1;
            run(step_ops(*frame, context()));
            return;
        case FrameKind::choice:
            if (game_.runtime.group_exists(default_choice)) return;
            // Without this, a choice of two options after one of three would offer the old third
            // again. The step must then run before present_choice, since its option operations
            // fill the list.
            captions_.clear();
            run(step_ops(*frame, context()));
            present_choice();
            return;
        case FrameKind::look:
            if (game_.runtime.exists("player_look_choose")) return;
            run(step_ops(*frame, context()));
            present_look();
            return;
        case FrameKind::name:
            ask_name(*frame);
            return;
        case FrameKind::close:
            close(*frame);
            return;
        case FrameKind::exit:
            game_.runtime.open_screen(frame->next_screen);
            return;
    }
}

void ChapterObject::on_timer() {
    const Frame* frame = frame_to_run();
    // A timer that fires on another kind of frame changes nothing, so it cannot skip a line or a
    // choice.
    if (!frame || frame->kind != FrameKind::reply) return;
    store().current_frame += 1;
    run(step_ops(*frame, context()));
}

void ChapterObject::describe(std::vector<Described>& out) const {
    if (waits_for_player()) return;
    out.push_back(anywhere_control("Continue"));
}

// Uses the same sprite, index and position as on_draw, and the two must stay in step for the box
// to match the picture.
std::optional<Rect> ChapterObject::drawn_box() const {
    return game_.sprites().box(backdrop_sprite, backdrop_.value_or(closing_backdrop), 0, 0);
}

void ChapterObject::on_draw(Canvas& canvas) const {
    // Under the title card, before frame 0 sets the opening backdrop, stands the closing card.
    canvas.draw_picture(backdrop_sprite, backdrop_.value_or(closing_backdrop), 0, 0);
    if (store().current_frame == 0) {
        draw_chapter_start(canvas, scene_);
        return;
    }
    const layout::SizedLayout& text = layout::text_layout(game_.player_settings().size());
    draw_dialogue(canvas, scene_, text);
    draw_character(canvas, scene_, store(), game_.sprites(), text);
}

void call_ads(Game& game) {
    game.services.ads.show_interstitial();
}

void end_chapter(Game& game) {
    // Counted on before the save, so the file names the chapter to play next: closing chapter 17
    // stores 18, the largest value the field's row allows. The save comes before the
    // advertisement, so progress is written by the time it is shown.
    game.store.current_chapter += 1;
    save_game(game.store, game.services.files);
    call_ads(game);
}

}  // namespace mw
