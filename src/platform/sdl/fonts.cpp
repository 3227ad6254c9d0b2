/*
 * Opens the game's fonts and turns a line of UTF-8 text into widths and pictures. load() reads the
 * manifest and set_density() opens the main faces at device pixel size, while fallback faces are
 * opened by face() when first needed. runs() cuts a line into stretches of one face, direction and
 * script, in the order they stand on screen. width() and render_line() both work from these runs,
 * so measured and drawn text agree. Measures are divided by the density to give canvas units, but
 * the surface from render_line() is in device pixels.
 */
#include "platform/sdl/fonts.hpp"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/text_layout.hpp"

namespace mw {

namespace {

// Appends the byte offset of each character to starts, which must come in empty, and the total
// length last. Character i thus covers the bytes from starts[i] up to starts[i + 1], the last one
// included.
std::u32string decode(std::string_view text, std::vector<std::size_t>& starts) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); i += utf8_length(text, i)) {
        starts.push_back(i);
        out.push_back(utf8_codepoint(text, i));
    }
    starts.push_back(text.size());
    return out;
}

// The script HarfBuzz needs told for shaping; common characters belong to no script.
const char* script_of(char32_t c) {
    // Null is also the answer for accented Latin letters and for ranges not listed below; runs()
    // then carries on the script of the character before.
    if (c < 0x80) return nullptr;
    if (c >= 0x0590 && c <= 0x05FF) return "Hebr";
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
        (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return "Arab";
    if (c >= 0x0900 && c <= 0x097F) return "Deva";
    if (c >= 0x0980 && c <= 0x09FF) return "Beng";
    if (c >= 0x0A80 && c <= 0x0AFF) return "Gujr";
    if (c >= 0x0B80 && c <= 0x0BFF) return "Taml";
    if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
    if (c >= 0x1100 && c <= 0x11FF) return "Hang";
    if (c >= 0xAC00 && c <= 0xD7AF) return "Hang";
    // Hiragana and Katakana share one tag, so text that mixes the two is not cut at each change.
    if (c >= 0x3040 && c <= 0x30FF) return "Kana";
    if (c >= 0x4E00 && c <= 0x9FFF) return "Hani";
    if (c >= 0x0400 && c <= 0x04FF) return "Cyrl";
    if (c >= 0x0370 && c <= 0x03FF) return "Grek";
    return nullptr;
}

bool is_common(char32_t c) {
    // Digits and punctuation count as common, so they may stay in the face of the text before
    // them.
    return c == ' ' || c == '\t' || (c >= 0x21 && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E) || (c >= 0x2000 && c <= 0x206F);
}

}  // namespace

// The faces must be closed while SDL_ttf is still running, so a FontSet has to go before
// TTF_Quit().
FontSet::~FontSet() {
    close_all();
}

// Keeps each slot's file and size, from which set_density() opens the faces again. Pointers got
// from face() are dead after this.
void FontSet::close_all() {
    for (Slot& s : slots_) {
        if (s.main) TTF_CloseFont(s.main);
        s.main = nullptr;
        for (TTF_Font* f : s.fallbacks) {
            if (f) TTF_CloseFont(f);
        }
        s.fallbacks.clear();
        s.tried.clear();
    }
}

bool FontSet::load(const std::filesystem::path& font_dir, std::string_view manifest, float density,
                   std::string& error) {
    std::istringstream in{std::string(manifest)};
    std::string line;
    fallback_files_.clear();
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id, file;
        // Blank lines and lines whose first word starts with # are skipped.
        if (!(fields >> id) || id.front() == '#') continue;
        if (id == "fallback") {
            // The order of these lines is the order in which runs() tries the fallbacks.
            if (fields >> file) fallback_files_.push_back(font_dir / file);
            continue;
        }
        int size = 0;
        // Fields are split at white space, so a file name cannot contain any. An incomplete line
        // or a size of zero or less is skipped, and its font is then reported below if nothing
        // else names it.
        if (!(fields >> file >> size) || size <= 0) continue;
        // These numbers must match the values of FontId, which the other methods use as indices
        // into slots_.
        int index = id == "font_dialogue"        ? 0
                    : id == "font_chapter"       ? 1
                    : id == "font_chapter_title" ? 2
                                                 : -1;
        if (index < 0) continue;
        slots_[static_cast<std::size_t>(index)].file = font_dir / file;
        slots_[static_cast<std::size_t>(index)].size = size;
    }
    for (const Slot& s : slots_) {
        if (s.file.empty()) {
            error = "the font manifest names no face for every font id";
            return false;
        }
    }
    // Opening happens in here without a result; a face that failed shows as a null main in the
    // loop below.
    set_density(density);
    for (const Slot& s : slots_) {
        if (!s.main) {
            error = "cannot open font " + s.file.string() + ": " + TTF_GetError();
            return false;
        }
    }
    return true;
}

void FontSet::set_density(float density) {
    density_ = std::clamp(density, 0.25f, 8.0f);
    close_all();
    for (Slot& s : slots_) {
        if (s.file.empty()) continue;
        // Size 30 at density 1.5 opens at 45 pixels. Size 1 at density 0.25 would round to 0, so 1
        // is the least.
        const int px =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(s.size) * density_)));
        s.main = TTF_OpenFont(s.file.c_str(), px);
        s.fallbacks.assign(fallback_files_.size(), nullptr);
        // Fallbacks start untried at each density, so one that failed before gets another chance.
        s.tried.assign(fallback_files_.size(), false);
    }
}

// Index 0 is the main face and index k + 1 is fallback k. An index out of range or a fallback that
// does not open gives the main face, so the result is null only when the main face is missing.
TTF_Font* FontSet::face(FontId font, int index) {
    Slot& s = slots_[static_cast<std::size_t>(font)];
    if (index == 0) return s.main;
    const std::size_t k = static_cast<std::size_t>(index - 1);
    if (k >= s.fallbacks.size()) return s.main;
    if (!s.tried[k]) {
        // Marked before the attempt, so a missing file is tried and logged once per density, not
        // for each character.
        s.tried[k] = true;
        const int px =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(s.size) * density_)));
        s.fallbacks[k] = TTF_OpenFont(fallback_files_[k].c_str(), px);
        if (!s.fallbacks[k])
            log(LogLevel::warning, "cannot open fallback font " + fallback_files_[k].string());
    }
    return s.fallbacks[k] ? s.fallbacks[k] : s.main;
}

std::vector<FontSet::Run> FontSet::runs(FontId font, std::string_view text) {
    std::vector<Run> out;
    const Slot& slot = slots_[static_cast<std::size_t>(font)];
    if (!slot.main || text.empty()) return out;
    // Plain ASCII needs neither fallbacks nor reordering, when the main face has it all.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // One run in the main face at level 0, which means left to right, with no script.
        out.push_back({std::string(text), 0, 0, nullptr});
        return out;
    }
    std::vector<std::size_t> starts;
    const std::u32string cps = decode(text, starts);
    const auto n = static_cast<FriBidiStrIndex>(cps.size());
    std::vector<FriBidiChar> chars(cps.begin(), cps.end());
    std::vector<FriBidiCharType> types(cps.size());
    std::vector<FriBidiBracketType> brackets(cps.size());
    std::vector<FriBidiLevel> levels(cps.size());
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // Leaves the direction to the text: its first strongly directed character decides.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                             levels.data())) {
        // If the analysis fails, the line is kept in reading order, all left to right.
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    }
    int face_index = 0;
    const char* script = nullptr;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        int want = face_index;
        // A common character stays in the current face when that face has it, so a space inside a
        // fallback's phrase does not split the run. Other characters try the main face first, then
        // the fallbacks in order; if none has the glyph, the main face draws its mark for a
        // missing one.
        if (!is_common(c) || !TTF_GlyphIsProvided32(face(font, face_index), c)) {
            want = 0;
            if (!TTF_GlyphIsProvided32(slot.main, c)) {
                for (std::size_t k = 0; k < slot.fallbacks.size(); ++k) {
                    TTF_Font* f = face(font, static_cast<int>(k) + 1);
                    // Equal to the main face means that this fallback did not open.
                    if (f != slot.main && TTF_GlyphIsProvided32(f, c)) {
                        want = static_cast<int>(k) + 1;
                        break;
                    }
                }
            }
        }
        const char* s = script_of(c);
        if (!s) s = script;
        const int level = levels[i];
        if (out.empty() || out.back().face != want || out.back().level != level ||
            (s && out.back().script && std::string_view(s) != out.back().script)) {
            out.push_back({{}, want, level, s});
        } else if (!out.back().script) {
            // A run that began without a script takes the first one that turns up, so a leading
            // space and the Hebrew word after it can be shaped together.
            out.back().script = s;
        }
        out.back().text.append(text.substr(starts[i], starts[i + 1] - starts[i]));
        face_index = want;
        script = s;
    }
    // Visual order: from the highest level down to the lowest odd one, reverse every stretch
    // of runs at that level or above.
    int highest = 0, lowest_odd = 127;
    for (const Run& r : out) {
        highest = std::max(highest, r.level);
        if (r.level % 2) lowest_odd = std::min(lowest_odd, r.level);
    }
    // Three runs at levels 1, 2, 1, such as a number between Hebrew words: level 2 turns the
    // middle one alone, level 1 turns all three, and the last comes first. Only the runs change
    // places; the text inside each keeps its reading order, since the shaper is told the
    // direction. Without an odd level lowest_odd stays 127 and nothing moves.
    for (int level = highest; level >= lowest_odd && level > 0; --level) {
        for (std::size_t i = 0; i < out.size();) {
            if (out[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < out.size() && out[j].level >= level) ++j;
            std::reverse(out.begin() + static_cast<std::ptrdiff_t>(i),
                         out.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return out;
}

float FontSet::width(FontId font, std::string_view text) {
    int total = 0;
    for (const Run& r : runs(font, text)) {
        TTF_Font* f = face(font, r.face);
        TTF_SetFontDirection(f, r.level % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        // Direction and script stay set on the shared face, so both are set for each run. Zyyy,
        // the code for common text, replaces whatever script the last run left.
        TTF_SetFontScriptName(f, r.script ? r.script : "Zyyy");
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, r.text.c_str(), &w, &h) == 0) total += w;
    }
    // A total of 90 pixels at density 1.5 is 60 canvas units.
    return static_cast<float>(total) / density_;
}

// Taken from the main face alone, so line spacing does not change when a line uses a fallback.
// Zero if the face is not open.
float FontSet::line_height(FontId font) {
    TTF_Font* f = slots_[static_cast<std::size_t>(font)].main;
    return f ? static_cast<float>(TTF_FontLineSkip(f)) / density_ : 0.0f;
}

// The main face's ascent only; the baseline in a surface from render_line() lies lower when a
// fallback with a greater ascent is in the line.
float FontSet::ascent(FontId font) {
    TTF_Font* f = slots_[static_cast<std::size_t>(font)].main;
    return f ? static_cast<float>(TTF_FontAscent(f)) / density_ : 0.0f;
}

// The caller owns the surface and frees it. Null means an empty text, no open face, or that
// nothing could be drawn.
SDL_Surface* FontSet::render_line(FontId font, std::string_view text) {
    std::vector<std::pair<SDL_Surface*, int>> parts;  // with the face's ascent
    int width = 0, ascent = 0, descent = 0;
    const SDL_Color white{255, 255, 255, 255};
    for (const Run& r : runs(font, text)) {
        TTF_Font* f = face(font, r.face);
        TTF_SetFontDirection(f, r.level % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(f, r.script ? r.script : "Zyyy");
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.text.c_str(), white);
        if (!s) continue;
        const int a = TTF_FontAscent(f);
        parts.push_back({s, a});
        width += s->w;
        ascent = std::max(ascent, a);
        // What a run's surface has below its baseline. Ascent and descent are kept apart because
        // the tallest run need not have both.
        descent = std::max(descent, s->h - a);
    }
    if (parts.empty()) return nullptr;
    // Runs in different faces share one baseline.
    SDL_Surface* line =
        SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
    if (line) SDL_FillRect(line, nullptr, 0);
    int x = 0;
    for (auto [s, a] : parts) {
        if (line) {
            // Copies colour and alpha unchanged. Blending onto the empty surface would multiply
            // the white by its alpha and darken the soft edges of the letters.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            // With ascents 30 and 36 and heights 40 and 44, the line is 36 + 10 = 46 high and the
            // first run starts 6 pixels down.
            SDL_Rect at{x, ascent - a, s->w, s->h};
            SDL_BlitSurface(s, nullptr, line, &at);
        }
        x += s->w;
        // Freed even when the line surface could not be made, so no part leaks.
        SDL_FreeSurface(s);
    }
    return line;
}

}  // namespace mw
