#pragma once
// Textures of pictures for drawing. A PNG is decoded once at its own size. An SVG is rasterized
// once for the sizes it is drawn at, and a raster serves other sizes near its own:
// - a size with a raster no more than twice as large (or at most kStretch smaller) is drawn from it,
//   the smallest such, scaled; a picture that grows or shrinks in an animation is not rasterized
//   again at every step;
// - a size with no raster near enough is rasterized, and, when the picture is drawn smaller than
//   its natural size (as pictures that pop in are, on their way to it), at the natural size, or a
//   quarter of it while it is drawn smaller still, so that one raster serves the whole way; a
//   picture growing past the largest raster it has is rasterized kGrowth larger than asked;
// - a size drawn from a raster more than twice as large, or from one smaller by more than a pixel
//   (drawn sizes differ by rounding), for kSteadyFrames frames running gets a raster of exactly its
//   size, which is sharper, unless it is only a few pixels across (kMinExactSide).
// A picture whose every pixel is one colour (an SVG the loader marked one_colour(), or a PNG found so
// when it is decoded) is not drawn from a texture at all: one_colour() gives its colour, taken from
// a raster a few pixels across, so that drawing fills it with exactly the pixels a texture would give.
// Textures are kept by (file, pixel size) within a byte budget, least recently used out first, as
// SDL textures or as plain pixels (TextureStore). A file that cannot be read or decoded is reported
// once, naming it, and not tried again.
//
// prefetch() rasterizes ahead, on worker threads, the raster that get() would make for a size (for a
// picture listed smaller than its natural size, as one that pops in is, the size it grows to): a
// scene's pictures are made while the scene before it still shows, and drawing only picks them up
// (waiting for any not finished yet) instead of rasterizing them one after another.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl/background_jobs.h"
#include "platform/sdl/draw_problems.h"
#include "platform/sdl/texture_lru.h"

namespace engine {

class AssetStore;
class Sprite;

class TextureCache {
 public:
  static constexpr int kSteadyFrames = 8;
  static constexpr float kStretch = 1.125f;
  static constexpr float kGrowth = 1.25f;
  // Below this many pixels on its longest side a size never gets a raster of its own.
  static constexpr int kMinExactSide = 16;
  // Longest side of a rasterized SVG; a picture drawn larger is stretched from this size.
  static constexpr int kMaxSide = 4096;
  static constexpr std::size_t kDefaultBudget = std::size_t{192} << 20;

  TextureCache(SDL_Renderer* renderer, AssetStore& assets, DrawProblems& problems,
               std::size_t budget_bytes = kDefaultBudget, TextureStore store = TextureStore::SdlTextures);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture that draws the sprite's texture file `scale` screen pixels to one texture pixel, or
  // nullptr when the file cannot be drawn. `natural` is the scale of the picture at its own size on
  // screen (0: not known).
  const CachedTexture* get(const Sprite& sprite, float scale, float natural = 0);
  // Starts making, off this thread, the raster get() would make for these arguments, unless one that
  // serves them is there or under way.
  void prefetch(const Sprite& sprite, float scale, float natural = 0);
  // A new scene's pictures are to be made ahead, by prefetch() calls up to end_prefetch(). Then
  // what was made ahead for the scene before it and is not asked for again goes (once finished),
  // and so do textures that neither the new scene nor the picture on screen uses.
  void begin_prefetch();
  void end_prefetch();
  // Rasters being made ahead and not yet picked up.
  std::size_t prefetching() const { return ahead_.size(); }
  // The colour of every pixel of the sprite's texture, when they all have one; nullptr otherwise.
  const SDL_Color* one_colour(const Sprite& sprite);
  // A new scene is drawn from now on (texture_lru.h).
  // After a prefetch, the pictures the new scene uses are known: the others go at once.
  void scene_started() {
    textures_.scene_started(prefetched_);
    prefetched_ = false;
  }
  // Ends a frame: trims the cache to its budget.
  void end_frame();
  // A frame that drew nothing new (texture_lru.h).
  void idle_frame() {
    streaks_.clear();
    ++frame_;
    textures_.idle_frame();
    release_abandoned();
  }

  // Told of every decoding or rasterizing (ahead or not), when it is asked for.
  using RasterListener = std::function<void(const std::string& file, int width, int height)>;
  void set_raster_listener(RasterListener listener) { raster_listener_ = std::move(listener); }
  // How many times a file was decoded or rasterized (ahead or not).
  int decodes() const { return decodes_; }
  std::size_t size() const { return textures_.size(); }
  std::size_t bytes() const { return textures_.bytes(); }

 private:
  // Pixels made off the main thread, or why there are none.
  struct Raster {
    SDL_Surface* pixels = nullptr;
    std::string error;
  };
  struct Key {
    std::string file;
    int width = 0;
    int height = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.file) ^ (std::hash<int>()(k.width) * 0x9E3779B97F4A7C15ull) ^
             (std::hash<int>()(k.height) * 0xC2B2AE3D27D4EB4Full);
    }
  };
  // Since when an exact size has been asked for, frame after frame.
  struct Streak {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
  };

  // The raster size for a scale, within the longest side allowed.
  Key size_at(const Sprite& sprite, float scale) const;
  // The raster of the file that serves a size best (see above), or nullptr.
  const Key* nearest(const Key& wanted);
  // The raster get() makes when it has none near the size.
  Key first_raster(const Sprite& sprite, float scale, float natural) const;
  // Whether the size has been asked for in kSteadyFrames frames running, this one included.
  bool steady(const Key& key);
  const CachedTexture* find_or_decode(const Sprite& sprite, Key key);
  bool decode(const Sprite& sprite, const Key& key, CachedTexture& out, std::string& error);
  // The raster prefetched for the key, waited for, or nullptr (with its error, if it failed) when
  // none was.
  SDL_Surface* pick_up(const Key& key, std::string& error, bool& was_ahead);
  // Frees the abandoned rasters that are finished.
  void release_abandoned();
  // The file's pixels at a size (a PNG's own whatever is asked), as ARGB8888, or nullptr.
  SDL_Surface* load_pixels(const Sprite& sprite, int width, int height, std::string& error);
  // The next scene uses the texture, or the raster being made ahead, under the key.
  void want(const Key& key);
  // Counts a decoding or rasterizing about to be made, and tells the listener.
  void count_raster(const std::string& file, int width, int height);

  SDL_Renderer* renderer_;
  AssetStore& assets_;
  DrawProblems& problems_;
  TextureStore store_;
  int max_side_ = kMaxSide;
  bool software_ = false;
  int decodes_ = 0;
  bool prefetched_ = false;  // since the last scene started
  RasterListener raster_listener_;
  std::uint64_t frame_ = 0;
  TextureLru<Key, KeyHash> textures_;
  std::unordered_map<Key, Streak, KeyHash> streaks_;  // only sizes asked for last frame or this one
  std::unordered_map<std::string, std::vector<Key>> rasters_;  // an SVG's sizes, some perhaps evicted since
  std::unordered_set<std::string> failed_;
  std::unordered_map<std::string, std::optional<SDL_Color>> colours_;  // by file, once looked at
  std::unordered_map<Key, std::future<Raster>, KeyHash> ahead_;        // prefetched, not picked up
  std::vector<std::future<Raster>> abandoned_;                         // prefetched for a scene gone
  std::unordered_set<Key, KeyHash> stale_;  // during a prefetch: made ahead before it, not asked for yet
  BackgroundJobs jobs_{BackgroundJobs::default_threads()};
};

}  // namespace engine
