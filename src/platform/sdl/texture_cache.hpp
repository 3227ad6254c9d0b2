// Textures kept by name up to a budget of bytes, for the canvas's pictures and the texts and
// shapes it rasterises.
//
// Past the budget the least recently drawn go first, but never one the frame being drawn has
// drawn: a screen keeps all it draws at once, however large, and what it drew a while ago goes
// as soon as something new needs the room. The canvas also lets go of all a new screen does not
// draw. So memory does not grow with the screens seen, and what a screen drew comes back (from
// its file, or rasterised again) when the screen is seen again.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace mw {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    float width = 0, height = 0;  // the size it is drawn at, in canvas pixels
    std::size_t bytes = 0;
    float inset = 0;  // how far its picture reaches left of and above the point it is drawn at
};

class TextureCache {
public:
    explicit TextureCache(std::size_t budget) : budget_(budget) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture kept under `key`, now counted as drawn in `frame`; null if none is kept.
    const CachedTexture* find(const std::string& key, std::uint64_t frame);
    // Lets go of the least recently drawn textures until one of `incoming` bytes fits in the
    // budget, or only those drawn in `frame` are left. Called before a texture is made, so that
    // the old ones have gone before the new one's memory is taken.
    void make_room(std::size_t incoming, std::uint64_t frame);
    // Lets go of every texture not drawn in `frame`.
    void keep_only(std::uint64_t frame);
    // Keeps `texture` under `key` as drawn in `frame`, and owns it from here.
    const CachedTexture& insert(const std::string& key, CachedTexture texture, std::uint64_t frame);
    void clear();

    std::size_t bytes() const { return bytes_; }
    bool contains(const std::string& key) const { return entries_.count(key) != 0; }
    // How many textures have been kept, and let go of, so far.
    std::size_t made() const { return made_; }
    std::size_t dropped() const { return dropped_; }

    // The bytes of pixels of a texture.
    static std::size_t bytes_of(SDL_Texture* texture);

private:
    struct Entry {
        CachedTexture value;
        std::uint64_t drawn = 0;  // the frame that drew it last
        std::list<std::string>::iterator place;
    };
    void drop_oldest();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t made_ = 0;
    std::size_t dropped_ = 0;
    std::list<std::string> order_;  // most recently drawn first
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace mw
