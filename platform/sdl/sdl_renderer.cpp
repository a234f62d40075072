#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "platform/sdl/pixel_spans.h"

namespace engine {

namespace {

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color to_sdl(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

std::uint32_t argb(SDL_Color c) {
  return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
         static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

float distance_of(const SDL_FPoint& a, const SDL_FPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool whole(float v) { return v == std::floor(v); }

// SDL's software renderer takes vertices to fixed-point ints; beyond this many pixels from the
// origin they would overflow, and nothing there can show anyway.
constexpr float kSdlVertexLimit = 1 << 24;

bool within_sdl_limit(const SDL_Vertex* v, std::size_t n) {
  return std::all_of(v, v + n, [](const SDL_Vertex& p) {
    return std::fabs(p.position.x) <= kSdlVertexLimit && std::fabs(p.position.y) <= kSdlVertexLimit;
  });
}

bool is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AssetStore& assets, TtfFontMetrics& fonts)
    : renderer_(renderer),
      software_(is_software(renderer)),
      compositor_(compositor_target(renderer) ? std::make_unique<SoftCompositor>() : nullptr),
      pictures_(renderer, assets, problems_, TextureCache::kDefaultBudget,
                compositor_ ? TextureStore::Pixels : TextureStore::SdlTextures),
      texts_(renderer, fonts, problems_, TextCache::kDefaultBudget,
             compositor_ ? TextureStore::Pixels : TextureStore::SdlTextures) {}

SDL_Surface* SdlRenderer::compositor_target(SDL_Renderer* renderer) {
  // A render target other than the window, or a software renderer of a plain surface (no window),
  // stays with SDL.
  if (!is_software(renderer) || SDL_GetRenderTarget(renderer)) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  return SoftCompositor::can_draw_into(surface) ? surface : nullptr;
}

void SdlRenderer::render(const DrawList& list, const Camera* camera) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
    problems_.report_once("output", std::string("cannot read the size of the picture to draw: ") + SDL_GetError());
    return;
  }
  drawn_size_ = {w, h};
  const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
  // Whatever the caller set up, draw in plain output pixels.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_set_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  blend_ = SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (compositor_) {
    // The window's surface is looked up anew each frame: a resized window has a new one.
    SDL_Surface* target = compositor_target(renderer_);
    if (!target || target->w != w || target->h != h) {
      problems_.report_once("compositor", std::string("cannot draw into the window's surface: ") + SDL_GetError());
      return;
    }
    // What SDL still has queued goes first, under this frame.
    SDL_RenderFlush(renderer_);
    compositor_->begin(target);
    compositor_->fill({0, 0, w, h}, SDL_Color{0, 0, 0, 255});
  } else {
    SDL_RenderClear(renderer_);
  }

  if (map_through(camera, screen)) {
    for (const DrawItem& item : list.items()) {
      if (!clip_to(item)) continue;
      switch (item.kind) {
        case DrawKind::Quad: draw_quad(item); break;
        case DrawKind::Text: draw_text(item); break;
        case DrawKind::Mesh: draw_mesh(item); break;
      }
    }
  }
  if (compositor_) compositor_->finish();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_set_ = false;
  pictures_.end_frame();
  texts_.end_frame();
}

bool SdlRenderer::map_through(const Camera* camera, Vec2 screen) {
  viewport_ = Camera::letterbox(screen, Camera::kAspect);
  const Vec2 center = camera ? camera->center() : Vec2{};
  const float size = camera ? camera->orthographic_size() : Camera::kDefaultOrthographicSize;
  map_.origin = Camera::map_world_to_screen(center, size, {0, 0}, screen);
  map_.scale = Camera::map_world_to_screen(center, size, {1, 0}, screen).x - map_.origin.x;
  // A camera whose view is too small to map finitely shows nothing.
  return map_.scale > 0 && std::isfinite(map_.scale) && std::isfinite(map_.origin.x) && std::isfinite(map_.origin.y) &&
         viewport_.w >= 1 && viewport_.h >= 1;
}

void SdlRenderer::prefetch(const DrawList& first_frame, const std::vector<AssetRef<Sprite>>& pictures,
                           const Camera* camera) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
  if (!map_through(camera, {static_cast<float>(w), static_cast<float>(h)})) return;
  pictures_.begin_prefetch();
  for (const DrawItem& item : first_frame.items()) {
    // Whatever its alpha now: what fades in is drawn in the end.
    if (item.kind != DrawKind::Quad || !item.sprite) continue;
    const Sprite& sprite = *item.sprite;
    const Rect& r = sprite.region();
    if (!(r.w > 0 && r.h > 0 && sprite.texture_width() > 0 && sprite.texture_height() > 0)) continue;
    SDL_FPoint p[4];
    bool finite = true;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
      const Vec2 q = map_.apply(item.corners[i]);
      finite = finite && std::isfinite(q.x) && std::isfinite(q.y);
      p[i] = {q.x, q.y};
      x0 = i == 0 ? q.x : std::min(x0, q.x);
      x1 = i == 0 ? q.x : std::max(x1, q.x);
      y0 = i == 0 ? q.y : std::min(y0, q.y);
      y1 = i == 0 ? q.y : std::max(y1, q.y);
    }
    if (!finite || x1 < viewport_.x || x0 > viewport_.x + viewport_.w || y1 < viewport_.y ||
        y0 > viewport_.y + viewport_.h)
      continue;
    pictures_.prefetch(sprite, picture_scale(p, r), map_.scale);
  }
  for (const AssetRef<Sprite>& sprite : pictures)
    if (sprite) pictures_.prefetch(*sprite, map_.scale, map_.scale);
  pictures_.end_prefetch();
}

float SdlRenderer::picture_scale(SDL_FPoint (&corners)[4], const Rect& region) {
  const bool upright = corners[0].y == corners[1].y && corners[3].y == corners[2].y && corners[0].x == corners[3].x &&
                       corners[1].x == corners[2].x;
  // On whole pixels an upright picture's edges are crisp, and one drawn at its texture's size is
  // copied pixel for pixel.
  if (upright)
    for (SDL_FPoint& c : corners) c = {std::round(c.x), std::round(c.y)};
  // Screen pixels per texture pixel along the picture's own axes; the larger one keeps it sharp.
  return std::max(distance_of(corners[0], corners[1]) / region.w, distance_of(corners[0], corners[3]) / region.h);
}

bool SdlRenderer::needs_redraw() const {
  int w = 0, h = 0;
  return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && (w != drawn_size_.x || h != drawn_size_.y);
}

void SdlRenderer::scene_started() {
  pictures_.scene_started();
  texts_.scene_started();
}

bool SdlRenderer::clip_to(const DrawItem& item) {
  const float left_edge = viewport_.x, top_edge = viewport_.y;
  const float right_edge = viewport_.x + viewport_.w, bottom_edge = viewport_.y + viewport_.h;
  float x0 = left_edge, y0 = top_edge, x1 = right_edge, y1 = bottom_edge;
  if (item.clipped) {
    // World y grows up, screen y down: the clip's top edge is y + h. Kept inside the letterbox, so
    // that a clip far beyond it (or not finite: NaN drops out of max and min) never reaches ints.
    const Vec2 a = map_.apply({item.clip.x, item.clip.y + item.clip.h});
    const Vec2 b = map_.apply({item.clip.x + item.clip.w, item.clip.y});
    x0 = std::min(std::max(x0, a.x), right_edge);
    y0 = std::min(std::max(y0, a.y), bottom_edge);
    x1 = std::max(std::min(x1, b.x), left_edge);
    y1 = std::max(std::min(y1, b.y), top_edge);
  }
  const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
  const int right = static_cast<int>(std::lround(x1)), bottom = static_cast<int>(std::lround(y1));
  if (right <= left || bottom <= top) return false;
  const SDL_Rect clip{left, top, right - left, bottom - top};
  if (!clip_set_ || clip.x != clip_.x || clip.y != clip_.y || clip.w != clip_.w || clip.h != clip_.h) {
    if (compositor_) {
      compositor_->set_clip(clip);
    } else {
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    clip_ = clip;
    clip_set_ = true;
  }
  return true;
}

bool SdlRenderer::visible(float x0, float y0, float x1, float y1) const {
  return x1 >= static_cast<float>(clip_.x) && x0 <= static_cast<float>(clip_.x + clip_.w) &&
         y1 >= static_cast<float>(clip_.y) && y0 <= static_cast<float>(clip_.y + clip_.h);
}

void SdlRenderer::draw_quad(const DrawItem& item) {
  SDL_Color color = to_sdl(item.color);
  if (color.a == 0) return;
  SDL_Vertex v[4];
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = map_.apply(item.corners[i]);
    // A corner with no place on screen (an overflowed scale, say) leaves nothing to draw.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    v[i] = SDL_Vertex{{p.x, p.y}, color, {0, 0}};
    x0 = i == 0 ? p.x : std::min(x0, p.x);
    x1 = i == 0 ? p.x : std::max(x1, p.x);
    y0 = i == 0 ? p.y : std::min(y0, p.y);
    y1 = i == 0 ? p.y : std::max(y1, p.y);
  }
  if (!visible(x0, y0, x1, y1)) return;

  const bool upright = v[0].position.y == v[1].position.y && v[3].position.y == v[2].position.y &&
                       v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x;
  const CachedTexture* texture = nullptr;
  const Sprite* picture = item.sprite ? &*item.sprite : nullptr;
  if (picture) {
    const Rect& r = picture->region();
    if (!(r.w > 0 && r.h > 0 && picture->texture_width() > 0 && picture->texture_height() > 0)) return;
    if (const SDL_Color* one = pictures_.one_colour(*picture)) {
      // A plain quad of that colour: the same pixels as a texture of it would give, without one.
      const std::uint32_t mixed = pixels::modulate(argb(*one), argb(color));
      color = {static_cast<Uint8>(mixed >> 16), static_cast<Uint8>(mixed >> 8), static_cast<Uint8>(mixed),
               static_cast<Uint8>(mixed >> 24)};
      if (color.a == 0) return;
      for (SDL_Vertex& corner : v) corner.color = color;
      picture = nullptr;
    }
  }
  if (picture) {
    const Sprite& sprite = *picture;
    const Rect& r = sprite.region();
    const float tw = static_cast<float>(sprite.texture_width()), th = static_cast<float>(sprite.texture_height());
    SDL_FPoint corners[4] = {v[0].position, v[1].position, v[2].position, v[3].position};
    const float scale = picture_scale(corners, r);
    for (int i = 0; i < 4; ++i) v[i].position = corners[i];
    texture = pictures_.get(sprite, scale, map_.scale);
    if (!texture) return;
    const float sx = static_cast<float>(texture->width) / tw, sy = static_cast<float>(texture->height) / th;
    if (upright) fit_to_texture(v, r.w * sx, r.h * sy);
    // Upright, unmirrored and at its texture's size, it is the same as a copy pixel for pixel, which
    // the compositor does much faster than it samples triangles.
    const SDL_FRect from{r.x * sx, r.y * sy, r.w * sx, r.h * sy};
    if (compositor_ && upright && whole(from.x) && whole(from.y) && whole(from.w) && whole(from.h) &&
        v[1].position.x - v[0].position.x == from.w && v[0].position.y - v[3].position.y == from.h) {
      compositor_->copy(texture->pixels,
                        {static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(from.w),
                         static_cast<int>(from.h)},
                        static_cast<int>(v[3].position.x), static_cast<int>(v[3].position.y), color);
      return;
    }
    // Region in texture pixels, origin top left; corners go bottom-left, bottom-right, top-right, top-left.
    const float u0 = r.x / tw, u1 = (r.x + r.w) / tw, t0 = r.y / th, t1 = (r.y + r.h) / th;
    v[0].tex_coord = {u0, t1};
    v[1].tex_coord = {u1, t1};
    v[2].tex_coord = {u1, t0};
    v[3].tex_coord = {u0, t0};
  }
  if (texture && software_ && !compositor_ && !upright && within_sdl_limit(v, 4) &&
      copy_turned(texture->texture, *item.sprite, v, color))
    return;
  if (!texture) {
    if (!compositor_) set_blend(color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A picture of one colour keeps to the triangles its texture would have taken: their edges
    // and a rect's differ where they fall on pixel centres.
    const bool quarter = !item.sprite && v[0].position.x == v[1].position.x && v[3].position.x == v[2].position.x &&
                         v[0].position.y == v[3].position.y && v[1].position.y == v[2].position.y;
    if (upright || quarter) {
      // An upright plain quad is its bounds; filled as a rect it keeps the blend mode just chosen.
      // Its edges round to whole pixels as clip rects do, so a panel and the content it clips meet
      // without a seam.
      fill(std::round(x0), std::round(y0), std::round(x1), std::round(y1), color);
      return;
    }
  }
  // Two triangles sharing a diagonal. SDL's software renderer copies an upright rectangle as one
  // block, many times faster than two triangles, when they share its top-left to bottom-right
  // diagonal on screen.
  int shared = 0;
  if (upright) {
    for (int i = 1; i < 4; ++i)
      if (v[i].position.x + v[i].position.y < v[shared].position.x + v[shared].position.y) shared = i;
  }
  const int indices[6] = {(shared + 3) % 4, shared, (shared + 2) % 4, shared, (shared + 1) % 4, (shared + 2) % 4};
  geometry(texture, v, 4, indices, 6);
}

void SdlRenderer::fill(float x0, float y0, float x1, float y1, SDL_Color color) {
  // Only what lies inside the clip shows: cut to it first, edges at any distance come to pixels
  // that ints hold.
  x0 = std::max(x0, static_cast<float>(clip_.x));
  y0 = std::max(y0, static_cast<float>(clip_.y));
  x1 = std::min(x1, static_cast<float>(clip_.x + clip_.w));
  y1 = std::min(y1, static_cast<float>(clip_.y + clip_.h));
  if (!(x1 > x0 && y1 > y0)) return;
  const SDL_FRect inside{x0, y0, x1 - x0, y1 - y0};
  if (compositor_) {
    compositor_->fill({static_cast<int>(inside.x), static_cast<int>(inside.y), static_cast<int>(inside.w),
                       static_cast<int>(inside.h)},
                      color);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer_, &inside);
}

void SdlRenderer::geometry(const CachedTexture* texture, const SDL_Vertex* v, int n, const int* indices, int count) {
  if (compositor_) {
    compositor_->triangles(texture ? texture->pixels : nullptr, v, n, indices, count);
    return;
  }
  if (software_ && !within_sdl_limit(v, static_cast<std::size_t>(n))) return;
  SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, v, n, indices, count);
}

void SdlRenderer::fit_to_texture(SDL_Vertex (&v)[4], float width, float height) {
  const float dw = v[1].position.x - v[0].position.x, dh = v[3].position.y - v[0].position.y;
  if (width != std::floor(width) || height != std::floor(height) || std::fabs(std::fabs(dw) - width) > 1 ||
      std::fabs(std::fabs(dh) - height) > 1)
    return;
  const float x = v[0].position.x + std::copysign(width, dw), y = v[0].position.y + std::copysign(height, dh);
  v[1].position.x = v[2].position.x = x;
  v[3].position.y = v[2].position.y = y;
}

bool SdlRenderer::copy_turned(SDL_Texture* texture, const Sprite& sprite, const SDL_Vertex (&v)[4], SDL_Color color) {
  // The picture's own x and y axes on screen (y down).
  const SDL_FPoint& o = v[0].position;
  const float ex = v[1].position.x - o.x, ey = v[1].position.y - o.y;
  const float fx = v[3].position.x - o.x, fy = v[3].position.y - o.y;
  const float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
  // Only a turned (perhaps mirrored) rectangle is a rotated copy; a skewed one stays triangles.
  if (!(w > 0 && h > 0) || std::fabs(ex * fx + ey * fy) > 1e-3f * w * h) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const Rect& r = sprite.region();
  const float sx = static_cast<float>(tw) / static_cast<float>(sprite.texture_width());
  const float sy = static_cast<float>(th) / static_cast<float>(sprite.texture_height());
  const SDL_Rect src{static_cast<int>(std::lround(r.x * sx)), static_cast<int>(std::lround(r.y * sy)),
                     std::max(1, static_cast<int>(std::lround(r.w * sx))),
                     std::max(1, static_cast<int>(std::lround(r.h * sy)))};
  const float cx = (v[0].position.x + v[2].position.x) / 2, cy = (v[0].position.y + v[2].position.y) / 2;
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  const double angle = std::atan2(ey, ex) * 180.0 / 3.14159265358979323846;
  // Unmirrored, the picture's up points a quarter turn anticlockwise from its right on screen.
  const SDL_RendererFlip flip = ex * fy - ey * fx > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, flip);
  return true;
}

void SdlRenderer::set_blend(SDL_BlendMode mode) {
  if (mode == blend_) return;
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  blend_ = mode;
}

void SdlRenderer::draw_text(const DrawItem& item) {
  const SDL_Color color = to_sdl(item.color);
  if (color.a == 0) return;
  // Rendered at the size it shows on screen, so that it stays sharp at any window size; a size no
  // screen could show is not rendered at all (nor taken to an int).
  const float size = item.font_size * map_.scale;
  if (!(size >= 0.5f && size <= kMaxTextPixels)) return;
  const int pixels = static_cast<int>(std::lround(size));
  const float line_height = item.line_height * map_.scale;
  for (const DrawTextLine& line : item.lines) {
    if (line.text.empty() || !(line.width * map_.scale <= kMaxTextWidth)) continue;
    const Vec2 p = map_.apply(line.origin);
    // Glyphs may overhang the measured box a little: a line height of margin on either side.
    if (!visible(p.x - line_height, p.y - line_height, p.x + line.width * map_.scale + line_height,
                 p.y + 2 * line_height))
      continue;
    // The line spans exactly the width the layout gave it, edges on whole pixels.
    const int left = static_cast<int>(std::lround(p.x));
    const int width = static_cast<int>(std::lround(p.x + line.width * map_.scale)) - left;
    const CachedTexture* t = texts_.line(item.font, pixels, color, line.text, width);
    if (!t) continue;
    const SDL_Rect dst{left, static_cast<int>(std::lround(p.y)), t->width, t->height};
    if (compositor_) {
      compositor_->copy(t->pixels, {0, 0, t->width, t->height}, dst.x, dst.y, SDL_Color{255, 255, 255, color.a});
      continue;
    }
    SDL_SetTextureAlphaMod(t->texture, color.a);
    SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
  }
}

void SdlRenderer::draw_mesh(const DrawItem& item) {
  const std::size_t n = item.vertices.size();
  if (n == 0 || item.indices.size() < 3) return;
  const bool own_colors = item.vertex_colors.size() == n;
  const SDL_Color flat = to_sdl(item.color);
  vertices_.resize(n);
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool opaque = true;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 p = map_.apply(item.vertices[i]);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    vertices_[i] = SDL_Vertex{{p.x, p.y}, own_colors ? to_sdl(item.vertex_colors[i]) : flat, {0, 0}};
    opaque = opaque && vertices_[i].color.a == 255;
    x0 = i == 0 ? p.x : std::min(x0, p.x);
    x1 = i == 0 ? p.x : std::max(x1, p.x);
    y0 = i == 0 ? p.y : std::min(y0, p.y);
    y1 = i == 0 ? p.y : std::max(y1, p.y);
  }
  if (!visible(x0, y0, x1, y1)) return;
  if (!compositor_) set_blend(opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const int count = static_cast<int>(item.indices.size() / 3 * 3);
  geometry(nullptr, vertices_.data(), static_cast<int>(n), item.indices.data(), count);
}

bool SdlRenderer::save_screenshot(const std::string& png_file, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = "screenshot '" + png_file + "': the picture has no size";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    error = "screenshot '" + png_file + "': " + SDL_GetError();
    return false;
  }
  SDL_RenderSetViewport(renderer_, nullptr);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0;
  if (!ok) {
    error = "screenshot '" + png_file + "': cannot read the picture: " + SDL_GetError();
  } else if (IMG_SavePNG(surface, png_file.c_str()) != 0) {
    error = "screenshot '" + png_file + "': cannot save it: " + IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
