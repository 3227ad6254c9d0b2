/*
 * Reads text commands, carries each out on the game and writes a reply when there is one: an error
 * object or the state line. `run` feeds lines to `run_line`, which splits off the name and passes
 * the rest to `command`; that posts input, steps the runtime, answers overlays, or hands over to
 * `set_field` and `state_line`. Between state lines, story lines gather in `shown_` and events in
 * `record_`.
 */
#include "scripted_play.hpp"

#include <istream>
#include <ostream>

#include "chapters/catalogue.hpp"
#include "platform/dialogs.hpp"
#include "platform/json.hpp"
#include "platform/text.hpp"
#include "state/fields.hpp"
#include "story/chapter_runner.hpp"

namespace mw {

namespace {

// The message may carry text from the command line, so it is quoted rather than pasted in.
std::string error(std::string_view message) {
    return "{\"error\": " + json::quote(message) + "}";
}

std::optional<Key> key_named(std::string_view name) {
    if (name == "a") return Key::a;
    if (name == "escape") return Key::escape;
    if (name == "backspace" || name == "back") return Key::back;
    if (name == "enter") return Key::enter;
    return std::nullopt;
}

// The record as one JSON object, its fields in the record's order.
std::string store_json(const Store& s) {
    std::string out = "{";
    for (const FieldInfo& f : store_fields()) {
        // Before the first field `out` holds just the brace, so a size of 1 means no comma yet.
        out += (out.size() > 1 ? ", " : "") + json::quote(f.name) + ": ";
        // `f.text` and `f.number` are pointers to members of the store; the field's kind decides
        // which is followed.
        out += f.kind() == FieldKind::text ? json::quote(s.*f.text) : std::to_string(s.*f.number);
    }
    return out + "}";
}

std::string optional_int(std::optional<int> v) {
    return v ? std::to_string(*v) : "null";
}

}  // namespace

ScriptedPlay::ScriptedPlay(Game& game, EventRecord& record, const RecordingAudio& audio,
                           Screenshot screenshot)
    : game_(game), record_(record), audio_(audio), screenshot_(std::move(screenshot)) {
    // `shown_` itself is registered, not a copy, so it must stay in place until the destructor
    // takes it off again. The game must therefore outlive this object.
    game_.story_events.listen(shown_);
}

ScriptedPlay::~ScriptedPlay() {
    game_.story_events.stop_listening(shown_);
}

// Builds the object key by key in a fixed order. A missing chapter, music, prompt or message is
// written as null rather than left out, so a reader finds the same top-level keys each time.
std::string ScriptedPlay::state_line() {
    const Runtime& rt = game_.runtime;
    std::string out = "{\"tick\": " + std::to_string(rt.tick());
    out += ", \"screen\": " + json::quote(rt.screen());
    out += ", \"store\": " + store_json(game_.store);
    out += ", \"chapter\": ";
    const ChapterObject* chapter = nullptr;
    // Two things must hold for the chapter's fields to appear: the screen belongs to a chapter,
    // and that chapter's object exists. Otherwise `chapter` stays null.
    if (auto number = chapter_of_screen(rt.screen())) chapter = game_.chapter_object(*number);
    if (chapter) {
        const SceneFields& scene = chapter->scene();
        out += "{\"character\": " + json::quote(scene.character);
        out += ", \"dialogue\": " + json::quote(scene.dialogue);
        out += ", \"chapter_title\": " + json::quote(scene.chapter_title);
        out += ", \"chapter_number\": " + json::quote(scene.chapter_number);
        out += ", \"temp_love\": " + optional_int(chapter->temp_love);
        out += ", \"backdrop\": " + optional_int(chapter->backdrop());
        out += ", \"reply_timer\": " + optional_int(chapter->timer()) + "}";
    } else {
        out += "null";
    }
    out += ", \"elements\": [";
    bool first = true;
    for (const Element* e : rt.elements()) {
        // An element without a drawn box is still listed, with a default Rect in its place.
        Rect box = e->drawn_box().value_or(Rect{});
        out += first ? "" : ", ";
        first = false;
        out += "{\"name\": " + json::quote(e->name()) + ", \"x\": " + json::number(box.x) +
               ", \"y\": " + json::number(box.y) + ", \"w\": " + json::number(box.w) +
               ", \"h\": " + json::number(box.h) + ", \"alpha\": " + json::number(e->opacity()) +
               "}";
    }
    out += "], \"music\": " +
           (audio_.music().empty() ? std::string("null") : json::quote(audio_.music()));
    out += ", \"prompt\": ";
    if (const auto* prompt = rt.overlays().find<TextPrompt>()) {
        out += "{\"caption\": " + json::quote(prompt->caption()) +
               ", \"default\": " + json::quote(prompt->default_text()) + "}";
    } else {
        out += "null";
    }
    const auto* message = rt.overlays().find<MessageBox>();
    out += ", \"message\": " + (message ? json::quote(message->text()) : std::string("null"));
    out += ", \"lines\": [";
    for (std::size_t i = 0; i < shown_.lines.size(); ++i) {
        const ShownLine& l = shown_.lines[i];
        // The std::string around the separator is needed: without it two plain character pointers
        // would be added, which does not compile.
        out += std::string(i ? ", " : "") + "{\"speaker\": " + json::quote(l.speaker) +
               ", \"name\": " + json::quote(l.name) + ", \"text\": " + json::quote(l.text) + "}";
    }
    // Cleared once printed, so of two `state` commands in a row the first shows the lines and the
    // second an empty list.
    shown_.lines.clear();
    out += "], \"events\": [";
    for (std::size_t i = 0; i < record_.events.size(); ++i) {
        out += (i ? ", " : "") + json::quote(record_.events[i]);
    }
    out += "]}";
    // The record belongs to the caller and is held by reference, so this empties it for its other
    // users too.
    record_.events.clear();
    return out;
}

// Takes a field name, a space and a value, and returns an empty string on success. Store fields
// are looked up first, so one would win over a chapter field of the same name. Each value is
// checked before anything is assigned.
std::string ScriptedPlay::set_field(std::string_view args) {
    std::size_t space = args.find(' ');
    // Without a space `find` gives npos, so the whole text becomes the name and the value is
    // empty.
    std::string_view name = args.substr(0, space);
    std::string_view value =
        space == std::string_view::npos ? std::string_view{} : trim(args.substr(space));
    if (const FieldInfo* f = store_field(name)) {
        if (f->kind() == FieldKind::number) {
            // Only values the field may hold, as the save file's reader takes them: the game's
            // own arithmetic counts on its ranges.
            auto v = parse_whole<int>(value);
            if (!v || *v < f->minimum || *v > f->maximum) {
                return error(std::string(name) + " takes a whole number from " +
                             std::to_string(f->minimum) + " to " + std::to_string(f->maximum));
            }
            game_.store.*f->number = *v;
        } else {
            auto v = read_quoted(value, Escapes::json);
            if (!v) return error(std::string(name) + " takes a JSON string, as in \"Sam\"");
            game_.store.*f->text = *v;
        }
        return {};
    }
    // The chapter's own fields, for pictures of any scene.
    ChapterObject* chapter = nullptr;
    // Either step can fail and leave `chapter` null; the branches below then refuse the field.
    if (auto number = chapter_of_screen(game_.runtime.screen())) {
        chapter = game_.chapter_object(*number);
    }
    if (name == "temp_love" || name == "backdrop") {
        auto v = parse_whole<int>(value);
        // No chapter, no number and a number out of range share one error. A 2 is refused for
        // `temp_love` but accepted for `backdrop`, which has no upper limit here.
        if (!chapter || !v || *v < 0 || (name == "temp_love" && *v > 1))
            return error(std::string(name) +
                         " is set on a chapter screen, to a number (temp_love 0 or 1)");
        if (name == "temp_love") chapter->temp_love = *v;
        if (name == "backdrop") chapter->set_backdrop(*v);
        return {};
    }
    // The conditional below yields the field itself, not a copy, so the text is assigned straight
    // to the one named.
    if (name == "character" || name == "dialogue") {
        auto v = read_quoted(value, Escapes::json);
        if (!chapter || !v)
            return error(std::string(name) + " is set on a chapter screen, to a JSON string");
        (name == "character" ? chapter->scene_fields().character
                             : chapter->scene_fields().dialogue) = *v;
        return {};
    }
    return error("no field named " + std::string(name));
}

// Compares the name with one command after another. Each branch returns, so whatever reaches the
// end is unknown.
std::string ScriptedPlay::command(std::string_view name, std::string_view args) {
    Runtime& rt = game_.runtime;
    if (name == "tick") {
        // A bare `tick` is one step; `tick 0` is accepted and does nothing.
        long long n = 1;
        if (!args.empty()) {
            auto v = parse_whole<long long>(args);
            if (!v || *v < 0) return error("tick takes a count of ticks");
            n = *v;
        }
        // Quitting is tested before each step: if the tenth step of `tick 1000` ends the app, the
        // other 990 are not run.
        for (long long i = 0; i < n && !rt.quit_requested(); ++i) rt.step();
        return {};
    }
    if (name == "tap") {
        if (args.empty()) {
            rt.post(InputEvent::tap_anywhere());
            return {};
        }
        std::size_t space = args.find(' ');
        auto x = parse_whole<float>(args.substr(0, space));
        // With a single number `y` stays empty, so `tap 400` is refused while `tap 400 520` is
        // posted.
        auto y = space == std::string_view::npos ? std::nullopt
                                                 : parse_whole<float>(trim(args.substr(space)));
        if (!x || !y) return error("tap takes no point, or X and Y");
        rt.post(InputEvent::tap_at(*x, *y));
        return {};
    }
    if (name == "press") {
        const Element* e = rt.find(args);
        if (!e) return error("no element named " + std::string(args));
        // `bounds` is the area for presses. A pulsing picture overrides just `drawn_box`, so being
        // visible is not enough here.
        auto box = e->bounds();
        if (!box) return error(std::string(args) + " takes no presses");
        // Posts a tap at the box's centre instead of calling `on_press`, so the event carries a
        // point and not the element. A box at x 300 and 200 wide is tapped at x 400.
        rt.post(InputEvent::tap_at(box->x + box->w / 2, box->y + box->h / 2));
        return {};
    }
    if (name == "key") {
        auto key = key_named(args);
        if (!key) return error("unknown key " + std::string(args) + " (a, escape or backspace)");
        rt.post(InputEvent::key_press(*key));
        return {};
    }
    if (name == "answer") {
        auto text = read_quoted(args, Escapes::json);
        if (!text) return error("answer takes a JSON string, as in \"Sam\"");
        // Looked up after the text is parsed, so a badly quoted answer is reported as such even
        // with no prompt open.
        auto* prompt = rt.overlays().top_as<TextPrompt>();
        if (!prompt) return error("no prompt is open");
        prompt->answer(*text);
        return {};
    }
    if (name == "cancel") {
        auto* prompt = rt.overlays().top_as<TextPrompt>();
        if (!prompt) return error("no prompt is open");
        prompt->cancel();
        return {};
    }
    if (name == "ok") {
        auto* message = rt.overlays().top_as<MessageBox>();
        if (!message) return error("no message box is open");
        message->dismiss();
        return {};
    }
    if (name == "open") {
        // Tested first, so `open_screen` is not called from here with an unregistered name.
        if (!rt.has_screen(args)) return error("no screen named " + std::string(args));
        rt.open_screen(args);
        return {};
    }
    if (name == "set") return set_field(args);
    if (name == "state") return state_line();
    if (name == "screenshot") {
        if (args.empty()) return error("screenshot takes a path");
        // The callback is optional, and calling an empty std::function would throw.
        if (!screenshot_) return error("screenshots need the drawing backend");
        std::string why;
        if (!screenshot_(std::string(args), why)) return error("screenshot failed: " + why);
        return {};
    }
    return error("unknown command " + std::string(name));
}

bool ScriptedPlay::run_line(std::string_view line, std::ostream& out) {
    line = trim(line);
    // The empty test must come first, since `front` on an empty view is undefined. Blank lines and
    // `#` comments print nothing but still report whether the game goes on.
    if (line.empty() || line.front() == '#') return !game_.runtime.quit_requested();
    std::size_t space = line.find(' ');
    std::string_view name = line.substr(0, space);
    std::string_view args =
        space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
    std::string reply = command(name, args);
    // Silence means success: apart from `state`, a command prints something only when it fails.
    if (!reply.empty()) out << reply << '\n' << std::flush;
    return !game_.runtime.quit_requested();
}

int ScriptedPlay::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        // The reply is written before `run_line` returns false, so the command that ends the game
        // is still answered; later lines stay unread.
        if (!run_line(line, out)) break;
    }
    // Failed commands do not affect the status, which is 0 either way.
    return 0;
}

}  // namespace mw
