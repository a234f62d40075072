#pragma once
// A bounded set of SDL textures (or, for SoftCompositor, plain ARGB8888 surfaces) by key, least
// recently used first out. Sizes count four bytes a pixel. Eviction happens between frames
// (end_frame) and never takes a texture the frame just used, so one frame that needs more than the
// budget still draws everything and trims afterwards. When a scene starts, what it does not want (or,
// when that is not known, what it has not used by kSceneSettleFrames frames later) goes, within the
// budget or not: a scene seldom draws again what the one before it drew, and memory a scene left
// behind stays taken otherwise.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// Where cached pictures are kept: as SDL textures for SDL_Renderer to draw, or as pixels that
// SdlRenderer's own compositor draws from.
enum class TextureStore { SdlTextures, Pixels };

// One of the two is set, as the store says.
struct CachedTexture {
  SDL_Texture* texture = nullptr;
  SDL_Surface* pixels = nullptr;  // ARGB8888
  int width = 0;
  int height = 0;
};

inline void release(CachedTexture& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  if (t.pixels) SDL_FreeSurface(t.pixels);
  t = {};
}

template <class Key, class Hash>
class TextureLru {
 public:
  // Long enough for a new scene to show what it starts with, fades and pop-ins included.
  static constexpr std::uint64_t kSceneSettleFrames = 60;

  explicit TextureLru(std::size_t budget_bytes) : budget_(budget_bytes) {}
  ~TextureLru() { clear(); }
  TextureLru(const TextureLru&) = delete;
  TextureLru& operator=(const TextureLru&) = delete;

  // The texture under the key, marked as used this frame, or nullptr.
  const CachedTexture* find(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    it->second->last_frame = frame_;
    return &it->second->texture;
  }

  bool contains(const Key& key) const { return index_.count(key) != 0; }
  // The scene about to start will draw the texture: the next scene change does not let it go for
  // having been unused since the last.
  void want(const Key& key) {
    if (const auto it = index_.find(key); it != index_.end()) it->second->wanted = true;
  }

  // Takes ownership of the texture (which must not be under the key already).
  const CachedTexture& insert(Key key, CachedTexture texture) {
    order_.push_front(Entry{key, texture, frame_, false});
    index_.emplace(std::move(key), order_.begin());
    bytes_ += bytes_of(texture);
    return order_.front().texture;
  }

  // The next scene's textures are all known (want()): what neither it nor the picture on screen
  // uses goes now, before the next scene's own are made.
  void keep_shown_and_wanted() {
    for (auto it = order_.begin(); it != order_.end();)
      it = it->last_frame < last_drawn_ && !it->wanted ? erase(it) : std::next(it);
  }

  // The frame about to be drawn is a new scene's first. When the textures the new scene draws are
  // known (each marked with want()), the rest go at once; otherwise those it has not used by
  // kSceneSettleFrames frames later.
  void scene_started(bool wants_known = false) {
    scene_frame_ = frame_;
    release_at_ = frame_ + (wants_known ? 0 : kSceneSettleFrames);
    if (wants_known) settle();
  }

  // Evicts least recently used textures not used this frame until the set fits its budget, and,
  // kSceneSettleFrames into a scene, those not used since it started.
  void end_frame() {
    last_drawn_ = frame_;
    settle();
    while (bytes_ > budget_ && !order_.empty() && order_.back().last_frame != frame_) erase(std::prev(order_.end()));
    ++frame_;
  }
  // A frame that drew nothing new: what is on screen is still in use, so only the scene's settling
  // goes on, and a scene that is soon still lets go of what the one before it drew.
  void idle_frame() {
    settle();
    ++frame_;
  }

  void clear() {
    for (Entry& e : order_) release(e.texture);
    order_.clear();
    index_.clear();
    bytes_ = 0;
  }

  std::size_t size() const { return order_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }

 private:
  struct Entry {
    Key key;
    CachedTexture texture;
    std::uint64_t last_frame = 0;
    bool wanted = false;
  };

  void settle() {
    if (!release_at_ || frame_ != release_at_) return;
    release_at_ = 0;
    for (auto it = order_.begin(); it != order_.end();) {
      const bool unused = it->last_frame < scene_frame_ && !it->wanted;
      it->wanted = false;
      it = unused ? erase(it) : std::next(it);
    }
  }

  typename std::list<Entry>::iterator erase(typename std::list<Entry>::iterator it) {
    bytes_ -= bytes_of(it->texture);
    release(it->texture);
    index_.erase(it->key);
    return order_.erase(it);
  }

  static std::size_t bytes_of(const CachedTexture& t) {
    return static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
  }

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t scene_frame_ = 0;  // the current scene's first frame
  std::uint64_t last_drawn_ = 0;   // the last frame that drew
  std::uint64_t release_at_ = 0;   // 0: nothing to release
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine
