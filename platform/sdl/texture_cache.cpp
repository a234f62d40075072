#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/data/asset_store.h"
#include "engine/render/sprite.h"
#include "platform/sdl/picture_file.h"

namespace engine {

namespace {

bool is_svg(const std::string& file) {
  if (file.size() < 4) return false;
  std::string ext = file.substr(file.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".svg";
}

// The colour of all of a surface's pixels (ARGB8888), when they have one.
std::optional<SDL_Color> colour_of(const SDL_Surface* s) {
  const auto* first = static_cast<const Uint32*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    if (!std::all_of(row, row + s->w, [&](Uint32 p) { return p == *first; })) return std::nullopt;
  }
  const Uint32 c = *first;
  return SDL_Color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c),
                   static_cast<Uint8>(c >> 24)};
}

// The file's pixels as ARGB8888 (an SVG at the size given, anything else at its own), or nullptr
// with the reason. Safe on any thread.
SDL_Surface* rasterize(const std::filesystem::path& path, bool svg, int width, int height, std::string& error) {
  SDL_Surface* surface = decode_picture_file(path, svg ? width : 0, svg ? height : 0, error);
  if (!surface) return nullptr;
  // Every renderer takes ARGB8888, SDL's software blitters are fastest from it, and it is what our
  // own compositor draws from.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) {
      error = std::string("cannot convert its pixels: ") + SDL_GetError();
      return nullptr;
    }
  }
  return surface;
}

// A one-colour SVG's colour is read from a raster this many pixels on its longest side at most.
constexpr int kColourSample = 8;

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

TextureCache::Key TextureCache::size_at(const Sprite& sprite, float scale) const {
  const int tw = sprite.texture_width(), th = sprite.texture_height();
  const int longest = std::max(tw, th);
  float s = scale > 0 ? scale : 0;
  if (!(static_cast<float>(longest) * s <= static_cast<float>(max_side_)))
    s = static_cast<float>(max_side_) / static_cast<float>(longest);
  auto side = [&](int natural) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(natural) * s)), 1, max_side_);
  };
  return Key{sprite.texture(), side(tw), side(th)};
}

const TextureCache::Key* TextureCache::nearest(const Key& wanted) {
  auto it = rasters_.find(wanted.file);
  if (it == rasters_.end()) return nullptr;
  std::vector<Key>& sizes = it->second;
  std::erase_if(sizes, [&](const Key& k) { return !textures_.contains(k) && !ahead_.count(k); });
  const Key* larger = nullptr;
  const Key* smaller = nullptr;
  for (const Key& k : sizes) {
    if (k.width >= wanted.width && k.height >= wanted.height) {
      if (!larger || k.width < larger->width) larger = &k;
    } else if (static_cast<float>(k.width) * kStretch >= static_cast<float>(wanted.width) &&
               static_cast<float>(k.height) * kStretch >= static_cast<float>(wanted.height)) {
      if (!smaller || k.width > smaller->width) smaller = &k;
    }
  }
  return larger ? larger : smaller;
}

bool TextureCache::steady(const Key& key) {
  auto [it, fresh] = streaks_.try_emplace(key, Streak{frame_, frame_});
  Streak& streak = it->second;
  if (!fresh && streak.last + 1 < frame_) streak.first = frame_;
  streak.last = frame_;
  if (frame_ - streak.first + 1 < kSteadyFrames) return false;
  streaks_.erase(it);
  return true;
}

const CachedTexture* TextureCache::get(const Sprite& sprite, float scale, float natural) {
  const std::string& file = sprite.texture();
  if (!is_svg(file)) return find_or_decode(sprite, Key{file, sprite.texture_width(), sprite.texture_height()});

  Key exact = size_at(sprite, scale);
  if (const CachedTexture* t = textures_.find(exact)) return t;
  const Key* near = nearest(exact);
  if (near) {
    // A pixel short is as sharp as can be seen: drawing sizes differ by rounding.
    const bool close = near->width + 1 >= exact.width && near->height + 1 >= exact.height &&
                       near->width < 2 * exact.width && near->height < 2 * exact.height;
    // A picture on its way in or out, a few pixels across, is not worth a raster of its own.
    const bool tiny = std::max(exact.width, exact.height) < kMinExactSide;
    if (close || tiny || !steady(exact))
      return ahead_.count(*near) ? find_or_decode(sprite, *near) : textures_.find(*near);
    return find_or_decode(sprite, std::move(exact));
  }
  return find_or_decode(sprite, first_raster(sprite, scale, natural));
}

TextureCache::Key TextureCache::first_raster(const Sprite& sprite, float scale, float natural) const {
  // Nothing near: a raster that the sizes to come can share as well.
  float target = scale;
  const auto made = rasters_.find(sprite.texture());
  const bool grows = made != rasters_.end() && !made->second.empty();
  if (natural > 0 && scale < natural) target = scale >= natural / 4 ? natural : std::max(scale, natural / 4);
  else if (grows) target = scale * kGrowth;
  return size_at(sprite, target);
}

const SDL_Color* TextureCache::one_colour(const Sprite& sprite) {
  const std::string& file = sprite.texture();
  const bool svg = is_svg(file);
  if (svg && !sprite.one_colour()) return nullptr;
  auto it = colours_.find(file);
  if (it == colours_.end() && !svg) {
    // A PNG is looked at when it is decoded.
    find_or_decode(sprite, Key{file, sprite.texture_width(), sprite.texture_height()});
    it = colours_.find(file);
  } else if (it == colours_.end() && !failed_.count(file)) {
    const int longest = std::max(sprite.texture_width(), sprite.texture_height());
    const float s = std::min(1.0f, static_cast<float>(kColourSample) / static_cast<float>(longest));
    std::string error;
    SDL_Surface* sample =
        load_pixels(sprite, std::max(1, static_cast<int>(std::lround(static_cast<float>(sprite.texture_width()) * s))),
                    std::max(1, static_cast<int>(std::lround(static_cast<float>(sprite.texture_height()) * s))), error);
    if (!sample) {
      failed_.insert(file);
      problems_.report_once("picture:" + file, "picture '" + file + "' cannot be drawn: " + error);
      return nullptr;
    }
    it = colours_.emplace(file, colour_of(sample)).first;
    SDL_FreeSurface(sample);
  }
  return it != colours_.end() && it->second ? &*it->second : nullptr;
}

void TextureCache::begin_prefetch() {
  prefetched_ = true;
  stale_.clear();
  for (const auto& entry : ahead_) stale_.insert(entry.first);
}

void TextureCache::end_prefetch() {
  for (const Key& key : stale_) {
    const auto it = ahead_.find(key);
    abandoned_.push_back(std::move(it->second));
    ahead_.erase(it);
  }
  stale_.clear();
  textures_.keep_shown_and_wanted();
}

void TextureCache::want(const Key& key) {
  textures_.want(key);
  stale_.erase(key);
}

void TextureCache::release_abandoned() {
  std::erase_if(abandoned_, [](std::future<Raster>& raster) {
    if (raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    if (SDL_Surface* pixels = raster.get().pixels) SDL_FreeSurface(pixels);
    return true;
  });
}

void TextureCache::end_frame() {
  release_abandoned();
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
  if (is_svg(file) && std::find(rasters_[file].begin(), rasters_[file].end(), key) == rasters_[file].end())
    rasters_[file].push_back(key);
  return &textures_.insert(std::move(key), made);
}

bool TextureCache::decode(const Sprite& sprite, const Key& key, CachedTexture& out, std::string& error) {
  bool ahead = false;
  SDL_Surface* surface = pick_up(key, error, ahead);
  if (!surface && !ahead) surface = load_pixels(sprite, key.width, key.height, error);
  if (!surface) return false;
  if (!is_svg(sprite.texture())) colours_.emplace(sprite.texture(), colour_of(surface));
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
  // Pictures are drawn scaled from rasters of sizes near theirs, or stretched: filter, don't drop
  // pixels. SDL's software renderer filters turned copies several times slower than it samples
  // them, so there pictures keep SDL's nearest sampling.
  SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  out.texture = texture;
  return true;
}

SDL_Surface* TextureCache::load_pixels(const Sprite& sprite, int width, int height, std::string& error) {
  const std::string& file = sprite.texture();
  if (file.empty()) {
    error = "it names no file";
    return nullptr;
  }
  std::filesystem::path path;
  if (!assets_.resolve(file, path, error)) return nullptr;
  count_raster(file, is_svg(file) ? width : sprite.texture_width(), is_svg(file) ? height : sprite.texture_height());
  return rasterize(path, is_svg(file), width, height, error);
}

void TextureCache::count_raster(const std::string& file, int width, int height) {
  ++decodes_;
  if (raster_listener_) raster_listener_(file, width, height);
}

void TextureCache::prefetch(const Sprite& sprite, float scale, float natural) {
  const std::string& file = sprite.texture();
  if (file.empty() || sprite.one_colour() || failed_.count(file)) return;
  const bool svg = is_svg(file);
  Key key{file, sprite.texture_width(), sprite.texture_height()};
  if (svg) {
    // What pops in or grows is listed at its smallest: ready it at the size it settles at.
    const float settled = std::max(scale, natural);
    const Key exact = size_at(sprite, settled);
    if (const Key* near = textures_.contains(exact) ? &exact : nearest(exact)) {
      want(*near);
      return;
    }
    key = first_raster(sprite, settled, natural);
  }
  if (textures_.contains(key) || ahead_.count(key)) {
    want(key);
    return;
  }
  std::filesystem::path path;
  std::string error;
  if (!assets_.resolve(file, path, error)) return;  // drawing it reports why
  count_raster(file, key.width, key.height);
  auto task = std::make_shared<std::packaged_task<Raster()>>([path, svg, w = key.width, h = key.height] {
    Raster r;
    r.pixels = rasterize(path, svg, w, h, r.error);
    return r;
  });
  ahead_.emplace(key, task->get_future());
  // Listed as made, so that sizes near it are served by it rather than made again.
  if (svg) rasters_[file].push_back(key);
  jobs_.post([task] { (*task)(); });
}

SDL_Surface* TextureCache::pick_up(const Key& key, std::string& error, bool& was_ahead) {
  const auto it = ahead_.find(key);
  was_ahead = it != ahead_.end();
  if (!was_ahead) return nullptr;
  Raster r = it->second.get();
  ahead_.erase(it);
  error = r.error;
  return r.pixels;
}

TextureCache::~TextureCache() {
  // Jobs not begun are dropped, which breaks their futures: nothing was made for them.
  jobs_.stop();
  for (auto& [key, raster] : ahead_) abandoned_.push_back(std::move(raster));
  for (std::future<Raster>& raster : abandoned_) {
    try {
      if (SDL_Surface* pixels = raster.get().pixels) SDL_FreeSurface(pixels);
    } catch (const std::future_error&) {
    }
  }
}

}  // namespace engine
