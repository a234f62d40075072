#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/data/asset_store.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

// The cache covers scales from 1/256 to 256; beyond them the nearest end is used.
constexpr int kMinStep = -8 * TextureCache::kStepsPerDoubling;
constexpr int kMaxStep = 8 * TextureCache::kStepsPerDoubling;

bool is_svg(const std::string& file) {
  if (file.size() < 4) return false;
  std::string ext = file.substr(file.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, AssetStore& assets, DrawProblems& problems,
                           std::size_t budget_bytes, TextureStore store)
    : renderer_(renderer), assets_(assets), problems_(problems), store_(store), textures_(budget_bytes) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // 0 means no limit (the software renderer).
    if (info.max_texture_width > 0) max_side_ = std::min(max_side_, info.max_texture_width);
    if (info.max_texture_height > 0) max_side_ = std::min(max_side_, info.max_texture_height);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
}

int TextureCache::step_of(float scale) {
  if (!(scale > 0)) return kMinStep;
  if (!std::isfinite(scale)) return kMaxStep;
  // The allowance keeps float noise around an exact step (1.0000001) from taking the next one.
  const float steps = std::ceil(std::log2(scale) * kStepsPerDoubling - 1e-3f);
  return static_cast<int>(std::clamp(steps, static_cast<float>(kMinStep), static_cast<float>(kMaxStep)));
}

float TextureCache::scale_of(int step) {
  return std::exp2(static_cast<float>(step) / static_cast<float>(kStepsPerDoubling));
}

void TextureCache::size_at(const Sprite& sprite, float scale, bool exact, int& width, int& height) const {
  const int tw = sprite.texture_width(), th = sprite.texture_height();
  const int longest = std::max(tw, th);
  float s = exact ? scale : scale_of(step_of(scale));
  if (static_cast<float>(longest) * s > static_cast<float>(max_side_)) {
    s = static_cast<float>(max_side_) / static_cast<float>(longest);
    exact = true;
  }
  // Exact sizes round to the nearest pixel, steps up to the next one.
  auto side = [&](int natural) {
    const float v = static_cast<float>(natural) * s;
    return std::max(1, static_cast<int>(exact ? std::lround(v) : std::ceil(v - 1e-3f)));
  };
  width = std::min(side(tw), max_side_);
  height = std::min(side(th), max_side_);
}

const CachedTexture* TextureCache::get(const Sprite& sprite, float scale) {
  const std::string& file = sprite.texture();
  if (!is_svg(file)) return find_or_decode(sprite, Key{file, sprite.texture_width(), sprite.texture_height()});
  if (!(scale > 0) || !std::isfinite(scale)) scale = scale_of(step_of(scale));

  Key exact{file, 0, 0};
  size_at(sprite, scale, true, exact.width, exact.height);
  if (const CachedTexture* t = textures_.find(exact)) return t;
  auto [it, fresh] = streaks_.try_emplace(exact, Streak{frame_, frame_});
  Streak& streak = it->second;
  if (!fresh && streak.last + 1 < frame_) streak.first = frame_;
  streak.last = frame_;
  if (frame_ - streak.first + 1 >= kSteadyFrames) {
    streaks_.erase(it);
    return find_or_decode(sprite, std::move(exact));
  }
  Key stepped{file, 0, 0};
  size_at(sprite, scale, false, stepped.width, stepped.height);
  return find_or_decode(sprite, std::move(stepped));
}

void TextureCache::end_frame() {
  for (auto it = streaks_.begin(); it != streaks_.end();)
    it = it->second.last < frame_ ? streaks_.erase(it) : std::next(it);
  ++frame_;
  textures_.end_frame();
}

const CachedTexture* TextureCache::find_or_decode(const Sprite& sprite, Key key) {
  if (const CachedTexture* t = textures_.find(key)) return t;
  const std::string& file = sprite.texture();
  if (failed_.count(file)) return nullptr;
  CachedTexture made;
  std::string error;
  if (!decode(sprite, key, made, error)) {
    failed_.insert(file);
    problems_.report_once("picture:" + file, "picture '" + file + "' cannot be drawn: " + error);
    return nullptr;
  }
  return &textures_.insert(std::move(key), made);
}

bool TextureCache::decode(const Sprite& sprite, const Key& key, CachedTexture& out, std::string& error) {
  const std::string& file = sprite.texture();
  if (file.empty()) {
    error = "it names no file";
    return false;
  }
  std::filesystem::path path;
  if (!assets_.resolve(file, path, error)) return false;
  SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
  if (!rw) {
    error = std::string("cannot open the file: ") + SDL_GetError();
    return false;
  }
  ++decodes_;
  SDL_Surface* surface = nullptr;
  if (is_svg(file)) {
    surface = IMG_LoadSizedSVG_RW(rw, key.width, key.height);
  } else {
    surface = IMG_Load_RW(rw, 0);
  }
  SDL_RWclose(rw);
  if (!surface) {
    error = std::string("cannot decode it: ") + IMG_GetError();
    return false;
  }
  // Every renderer takes ARGB8888, SDL's software blitters are fastest from it, and it is what our
  // own compositor draws from.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) {
      error = std::string("cannot convert its pixels: ") + SDL_GetError();
      return false;
    }
  }
  out.width = surface->w;
  out.height = surface->h;
  if (store_ == TextureStore::Pixels) {
    out.pixels = surface;
    return true;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    error = std::string("cannot make a texture of it: ") + SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Pictures are drawn a little smaller than their step's size, or stretched: filter, don't drop
  // pixels. SDL's software renderer filters turned copies several times slower than it samples
  // them, so there pictures keep SDL's nearest sampling.
  SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  out.texture = texture;
  return true;
}

}  // namespace engine
