// Writes the glyph tables of the game's fonts as C++ data, at build time:
//
//   mw_glyph_tables FONT_MANIFEST FONT_DIR OUTPUT.cpp
//
// Each font of the manifest ("id file pixel_size" lines) is opened at its size with FreeType
// and shaped with HarfBuzz exactly as SDL_ttf opens and shapes it for the desktop: the same
// character size, hinting and load flags, kerning on, left to right. For every character the
// main face has (and, for font_dialogue, every character only a fallback face has, as the
// desktop falls back for a player's name) it records the advance the shaper gives it and its
// ink as the rasteriser draws it; for every pair of the kerned characters (and ligatures) the
// kerning the shaper applies between them; and the ligatures it forms of two or three of them.
// The core measures text from these tables (platform/glyph_tables.hpp), and a test holds them
// to SDL_ttf's own line breaks for every shipped line.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The characters kerning and ligatures are measured among: Latin-1 and the rest of Windows'
// Western set, dashes, quotes and the ellipsis. Whatever the story's writers type comes from
// here; other characters (from a player's name) are measured without kerning.
std::vector<char32_t> kerned_characters() {
    std::vector<char32_t> chars;
    for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) chars.push_back(c);
    for (char32_t c = 0x2010; c <= 0x2027; ++c) chars.push_back(c);
    for (char32_t c : {0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x0192, 0x02C6,
                       0x02DC, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122}) {
        chars.push_back(c);
    }
    return chars;
}

struct Face {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (font) hb_font_destroy(font);
        if (face) FT_Done_Face(face);
    }
};

std::unique_ptr<Face> open_face(FT_Library library, const fs::path& file, int pixel_size) {
    auto f = std::make_unique<Face>();
    if (FT_New_Face(library, file.c_str(), 0, &f->face) != 0) return nullptr;
    // SDL_ttf sets the size as points at FreeType's default 72 dpi, and shapes with these flags.
    if (FT_Set_Char_Size(f->face, 0, pixel_size * 64, 0, 0) != 0) return nullptr;
    f->font = hb_ft_font_create(f->face, nullptr);
    hb_ft_font_set_load_flags(f->font, FT_LOAD_DEFAULT);
    return f;
}

struct Shaped {
    hb_codepoint_t glyph;
    hb_position_t advance;
};

std::vector<Shaped> shape(const Face& face, const std::u32string& text) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_COMMON);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START,
                               HB_FEATURE_GLOBAL_END};
    hb_shape(face.font, buffer, &kerning, 1);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<Shaped> out;
    for (unsigned i = 0; i < count; ++i) out.push_back({info[i].codepoint, position[i].x_advance});
    hb_buffer_destroy(buffer);
    return out;
}

struct Glyph {
    int advance = 0;  // 1/64 pixel
    int ink_left = 0;
    int ink_width = 0;
};

Glyph glyph_of(const Face& face, hb_codepoint_t id, hb_position_t advance) {
    Glyph g;
    g.advance = advance;
    if (FT_Load_Glyph(face.face, id, FT_LOAD_DEFAULT) == 0) {
        const FT_Glyph_Metrics& m = face.face->glyph->metrics;
        const long left = m.horiBearingX >> 6;                    // floor
        const long right = (m.horiBearingX + m.width + 63) >> 6;  // ceiling
        g.ink_left = static_cast<int>(left);
        g.ink_width = static_cast<int>(right - left);
    }
    return g;
}

struct Table {
    std::string name;
    int line_height = 0;
    int ascent = 0;
    std::vector<Glyph> glyphs;
    std::map<char32_t, std::uint32_t> chars;
    std::map<std::u32string, std::uint32_t> ligatures;
    std::map<std::uint32_t, int> kerning;
};

std::uint32_t add_glyph(Table& table, const Glyph& g) {
    table.glyphs.push_back(g);
    return static_cast<std::uint32_t>(table.glyphs.size() - 1);
}

// Characters of `face` that the table has no glyph for yet, each shaped on its own.
void add_characters(Table& table, const Face& face) {
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(face.face, &index); index != 0;
         c = FT_Get_Next_Char(face.face, c, &index)) {
        const auto cp = static_cast<char32_t>(c);
        if (table.chars.count(cp)) continue;
        const auto shaped = shape(face, std::u32string(1, cp));
        if (shaped.size() != 1) continue;
        table.chars[cp] = add_glyph(table, glyph_of(face, shaped[0].glyph, shaped[0].advance));
    }
}

void add_ligatures_and_kerning(Table& table, const Face& face) {
    std::vector<char32_t> kerned;
    for (char32_t c : kerned_characters()) {
        if (table.chars.count(c)) kerned.push_back(c);
    }
    auto add_ligature = [&](const std::u32string& text) {
        const auto shaped = shape(face, text);
        if (shaped.size() != 1 || table.ligatures.count(text)) return false;
        table.ligatures[text] =
            add_glyph(table, glyph_of(face, shaped[0].glyph, shaped[0].advance));
        return true;
    };
    for (char32_t a : kerned) {
        for (char32_t b : kerned) add_ligature({a, b});
    }
    const auto pairs = table.ligatures;
    for (const auto& [pair, glyph] : pairs) {
        for (char32_t c : kerned) {
            add_ligature(pair + c);
            add_ligature(c + pair);
        }
    }
    // Every glyph the kerned characters can become, with the text that makes it.
    std::vector<std::pair<std::u32string, std::uint32_t>> units;
    for (char32_t c : kerned) units.push_back({std::u32string(1, c), table.chars.at(c)});
    for (const auto& [text, glyph] : table.ligatures) units.push_back({text, glyph});
    for (const auto& [first_text, first] : units) {
        for (const auto& [second_text, second] : units) {
            const auto shaped = shape(face, first_text + second_text);
            if (shaped.size() != 2) continue;  // they join into a ligature instead
            const int adjust = shaped[0].advance - table.glyphs[first].advance;
            if (adjust != 0) table.kerning[(first << 16) | second] = adjust;
        }
    }
}

void write_table(std::ostream& out, const Table& t) {
    out << "constexpr Glyph " << t.name << "_glyphs[] = {\n";
    int column = 0;
    for (const Glyph& g : t.glyphs) {
        out << "{" << g.advance << "," << g.ink_left << "," << g.ink_width << "},";
        if (++column % 8 == 0) out << "\n";
    }
    out << "};\n";
    out << "constexpr CharRange " << t.name << "_chars[] = {\n";
    // Runs of consecutive characters with consecutive glyphs.
    for (auto it = t.chars.begin(); it != t.chars.end();) {
        auto end = std::next(it);
        char32_t last = it->first;
        while (end != t.chars.end() && end->first == last + 1 &&
               end->second == it->second + (end->first - it->first)) {
            last = end->first;
            ++end;
        }
        out << "{" << static_cast<unsigned long>(it->first) << ","
            << static_cast<unsigned long>(last) << "," << it->second << "},\n";
        it = end;
    }
    out << "};\n";
    if (!t.ligatures.empty()) {
        // Longest first, so that three characters join before two of them can.
        out << "constexpr Ligature " << t.name << "_ligatures[] = {\n";
        for (std::size_t length : {3u, 2u}) {
            for (const auto& [text, glyph] : t.ligatures) {
                if (text.size() != length) continue;
                out << "{" << static_cast<unsigned long>(text[0]) << ","
                    << static_cast<unsigned long>(text[1]) << ","
                    << (length == 3 ? static_cast<unsigned long>(text[2]) : 0ul) << "," << glyph
                    << "},\n";
            }
        }
        out << "};\n";
    }
    if (!t.kerning.empty()) {
        out << "constexpr Kerning " << t.name << "_kerning[] = {\n";
        column = 0;
        for (const auto& [pair, adjust] : t.kerning) {
            out << "{" << pair << "u," << adjust << "},";
            if (++column % 8 == 0) out << "\n";
        }
        out << "};\n";
    }
}

std::string span_of(const Table& t, const char* part, bool present) {
    return present ? "std::span(" + t.name + "_" + part + ")" : "{}";
}

struct FontLine {
    std::string id, file;
    int size = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mw_glyph_tables FONT_MANIFEST FONT_DIR OUTPUT.cpp\n");
        return 2;
    }
    const fs::path manifest = argv[1], font_dir = argv[2], output = argv[3];
    std::ifstream in(manifest);
    if (!in) {
        std::fprintf(stderr, "mw_glyph_tables: cannot read %s\n", manifest.c_str());
        return 1;
    }
    // The order of the game's font ids.
    const char* ids[] = {"font_dialogue", "font_chapter", "font_chapter_title"};
    std::map<std::string, FontLine> fonts;
    std::vector<std::string> fallbacks;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        FontLine f;
        if (!(fields >> f.id) || f.id.front() == '#') continue;
        if (f.id == "fallback") {
            if (fields >> f.file) fallbacks.push_back(f.file);
        } else if (fields >> f.file >> f.size && f.size > 0) {
            fonts[f.id] = f;
        }
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "mw_glyph_tables: cannot start FreeType\n");
        return 1;
    }
    std::ostringstream out;
    out << "// Made by mw_glyph_tables from " << manifest.filename().string()
        << " and the fonts it names; do not edit.\n"
        << "#include \"platform/glyph_tables.hpp\"\n\nnamespace mw::glyphs {\n\nnamespace {\n\n";
    std::vector<Table> tables;
    int status = 0;
    for (const char* id : ids) {
        auto it = fonts.find(id);
        if (it == fonts.end()) {
            std::fprintf(stderr, "mw_glyph_tables: the manifest names no face for %s\n", id);
            status = 1;
            break;
        }
        Table t;
        t.name = std::string(id).substr(5);  // without "font_"
        auto main_face = open_face(library, font_dir / it->second.file, it->second.size);
        if (!main_face) {
            std::fprintf(stderr, "mw_glyph_tables: cannot open %s\n", it->second.file.c_str());
            status = 1;
            break;
        }
        const FT_Fixed y_scale = main_face->face->size->metrics.y_scale;
        t.line_height = static_cast<int>((FT_MulFix(main_face->face->height, y_scale) + 63) >> 6);
        t.ascent = static_cast<int>((FT_MulFix(main_face->face->ascender, y_scale) + 63) >> 6);
        // Glyph 0: what the face draws for a character it lacks.
        t.glyphs.push_back(
            glyph_of(*main_face, 0, hb_font_get_glyph_h_advance(main_face->font, 0)));
        add_characters(t, *main_face);
        add_ligatures_and_kerning(t, *main_face);
        // Only the dialogue font draws text a player types, so only it falls back.
        if (t.name == "dialogue") {
            for (const auto& file : fallbacks) {
                auto face = open_face(library, font_dir / file, it->second.size);
                if (!face) {
                    std::fprintf(stderr, "mw_glyph_tables: cannot open %s\n", file.c_str());
                    status = 1;
                    continue;
                }
                add_characters(t, *face);
            }
        }
        if (t.glyphs.size() > 0xFFFF) {
            std::fprintf(stderr, "mw_glyph_tables: %s has too many glyphs\n", id);
            status = 1;
        }
        write_table(out, t);
        out << "\n";
        tables.push_back(std::move(t));
    }
    FT_Done_FreeType(library);
    if (status != 0) return status;
    out << "constexpr FontTable tables[] = {\n";
    for (const Table& t : tables) {
        out << "    {" << t.line_height << ", " << t.ascent << ", std::span(" << t.name
            << "_glyphs), std::span(" << t.name << "_chars), "
            << span_of(t, "ligatures", !t.ligatures.empty()) << ", "
            << span_of(t, "kerning", !t.kerning.empty()) << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
        << "const FontTable& table(FontId font) {\n"
        << "    return tables[static_cast<int>(font)];\n}\n\n}  // namespace mw::glyphs\n";
    // Written whole or not at all, so a failed build never leaves half a table behind.
    const fs::path temp = output.string() + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary);
        file << out.str();
        if (!file) {
            std::fprintf(stderr, "mw_glyph_tables: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temp, output, ec);
    if (ec) {
        std::fprintf(stderr, "mw_glyph_tables: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
