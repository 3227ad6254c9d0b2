/*
 * Keeps textures in two structures that must change together: a map from key to entry, and a list
 * of keys in order of use, with each entry holding the iterator of its own list node. Finding or
 * inserting a key puts it at the front, and every removal takes the back.
 */
#include "platform/sdl/texture_cache.hpp"

namespace mw {

const CachedTexture* TextureCache::find(const std::string& key, std::uint64_t frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.drawn = frame;
    // Splicing relinks the node without copying it, so the iterator stored in the entry stays
    // valid.
    order_.splice(order_.begin(), order_, it->second.place);
    return &it->second.value;
}

void TextureCache::make_room(std::size_t incoming, std::uint64_t frame) {
    // The list runs from the most recently drawn to the least, so once its last entry was
    // drawn in this frame, every entry was.
    while (!order_.empty() && bytes_ + incoming > budget_ &&
           entries_.at(order_.back()).drawn != frame) {
        drop_oldest();
    }
}

void TextureCache::keep_only(std::uint64_t frame) {
    while (!order_.empty() && entries_.at(order_.back()).drawn != frame) drop_oldest();
}

const CachedTexture& TextureCache::insert(const std::string& key, CachedTexture texture,
                                          std::uint64_t frame) {
    if (auto old = entries_.find(key); old != entries_.end()) {
        // The old entry goes to the back so that drop_oldest removes it, which destroys its
        // texture.
        order_.splice(order_.end(), order_, old->second.place);
        drop_oldest();
    }
    order_.push_front(key);
    bytes_ += texture.bytes;
    ++made_;
    auto [it, inserted] = entries_.emplace(key, Entry{texture, frame, order_.begin()});
    return it->second.value;
}

void TextureCache::drop_oldest() {
    auto it = entries_.find(order_.back());
    if (it->second.value.texture) SDL_DestroyTexture(it->second.value.texture);
    bytes_ -= it->second.value.bytes;
    entries_.erase(it);
    order_.pop_back();
    ++dropped_;
}

void TextureCache::clear() {
    while (!order_.empty()) drop_oldest();
}

std::size_t TextureCache::bytes_of(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 0;
    // Counts four bytes a pixel whatever the texture's format: 800 x 1280 gives 4,096,000.
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

}  // namespace mw
