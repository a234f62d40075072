#pragma once
// Textures of pictures for drawing. A PNG is decoded once at its own size. An SVG is rasterized at
// the size it is drawn at:
// - while that size keeps changing (a picture that grows or shrinks in an animation), at its scale
//   rounded up to steps of an eighth of a doubling (at most 9% too large, downscaled when drawn),
//   so that it is rasterized once per step rather than every frame;
// - once the same size has been asked for in kSteadyFrames frames running, at exactly that size,
//   which is sharper and lets the picture be copied pixel for pixel.
// Textures are kept by (file, pixel size) within a byte budget, least recently used out first, as
// SDL textures or as plain pixels (TextureStore). A file that cannot be read or decoded is reported
// once, naming it, and not tried again.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdl/draw_problems.h"
#include "platform/sdl/texture_lru.h"

namespace engine {

class AssetStore;
class Sprite;

class TextureCache {
 public:
  static constexpr int kStepsPerDoubling = 8;
  static constexpr int kSteadyFrames = 8;
  // Longest side of a rasterized SVG; a picture drawn larger is stretched from this size.
  static constexpr int kMaxSide = 4096;
  static constexpr std::size_t kDefaultBudget = std::size_t{192} << 20;

  TextureCache(SDL_Renderer* renderer, AssetStore& assets, DrawProblems& problems,
               std::size_t budget_bytes = kDefaultBudget, TextureStore store = TextureStore::SdlTextures);

  // The texture that draws the sprite's texture file `scale` screen pixels to one texture pixel, or
  // nullptr when the file cannot be drawn.
  const CachedTexture* get(const Sprite& sprite, float scale);
  // Ends a frame: trims the cache to its budget.
  void end_frame();

  // The step a scale rounds up to, and the scale a step stands for: 2^(step / kStepsPerDoubling).
  static int step_of(float scale);
  static float scale_of(int step);

  // How many times a file was decoded or rasterized.
  int decodes() const { return decodes_; }
  std::size_t size() const { return textures_.size(); }
  std::size_t bytes() const { return textures_.bytes(); }

 private:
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
  void size_at(const Sprite& sprite, float scale, bool exact, int& width, int& height) const;
  const CachedTexture* find_or_decode(const Sprite& sprite, Key key);
  bool decode(const Sprite& sprite, const Key& key, CachedTexture& out, std::string& error);

  SDL_Renderer* renderer_;
  AssetStore& assets_;
  DrawProblems& problems_;
  TextureStore store_;
  int max_side_ = kMaxSide;
  bool software_ = false;
  int decodes_ = 0;
  std::uint64_t frame_ = 0;
  TextureLru<Key, KeyHash> textures_;
  std::unordered_map<Key, Streak, KeyHash> streaks_;  // only sizes asked for last frame or this one
  std::unordered_set<std::string> failed_;
};

}  // namespace engine
