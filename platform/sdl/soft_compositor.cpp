#include "platform/sdl/soft_compositor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/sdl/pixel_spans.h"

namespace engine {

namespace {

// Rows of a band: small enough that the bands share out evenly, large enough that running through
// the record once per band costs little.
constexpr int kBandRows = 32;

std::uint32_t argb(SDL_Color c) {
  return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
         static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// Both below bound a value as std::clamp would, but std::max(low, v) gives low for NaN, which
// std::clamp lets through to the cast.
std::uint32_t to_channel(float v) {
  return static_cast<std::uint32_t>(std::min(std::max(0.0f, v), 255.0f) + 0.5f);
}

// The texel a texture coordinate falls in, within [lo, hi] (lo >= 0), for any float.
int texel(float c, int lo, int hi) {
  return static_cast<int>(std::min(std::max(static_cast<float>(lo), c), static_cast<float>(hi)));
}

// A plane's coefficient as a float: a sliver of a triangle far off screen can give one beyond
// float's range, which the conversion must not meet.
float to_float(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -kMax, kMax));
}

const std::uint32_t* source_row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * s->pitch);
}

}  // namespace

SoftCompositor::SoftCompositor(int threads) : workers_(threads) {}

bool SoftCompositor::can_draw_into(const SDL_Surface* target) {
  if (!target || !target->pixels || !target->format) return false;
  const SDL_PixelFormat& f = *target->format;
  return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u && f.Bmask == 0x000000FFu;
}

void SoftCompositor::begin(SDL_Surface* target) {
  target_ = target;
  bounds_ = {0, 0, target->w, target->h};
  clip_ = bounds_;
  commands_.clear();
  triangles_.clear();
}

bool SoftCompositor::intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  // Far edges in 64 bits: a rect may reach past INT_MAX. The result is no wider than either.
  const long long x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const long long x1 = std::min(static_cast<long long>(a.x) + a.w, static_cast<long long>(b.x) + b.w);
  const long long y1 = std::min(static_cast<long long>(a.y) + a.h, static_cast<long long>(b.y) + b.h);
  if (x1 <= x0 || y1 <= y0) return false;
  out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  return true;
}

void SoftCompositor::set_clip(const SDL_Rect& clip) {
  if (!intersect(clip, bounds_, clip_)) clip_ = {0, 0, 0, 0};
}

void SoftCompositor::fill(const SDL_Rect& rect, SDL_Color color) {
  Command c;
  if (color.a == 0 || !intersect(rect, clip_, c.area)) return;
  c.kind = Kind::Fill;
  c.color = argb(color);
  if (color.a == 255 && c.area.x == 0 && c.area.y == 0 && c.area.w == bounds_.w && c.area.h == bounds_.h) {
    commands_.clear();
    triangles_.clear();
  }
  commands_.push_back(c);
}

void SoftCompositor::copy(const SDL_Surface* source, const SDL_Rect& from, int x, int y, SDL_Color color) {
  SDL_Rect inside;
  if (color.a == 0 || !intersect(from, {0, 0, source->w, source->h}, inside)) return;
  // Where that part lands, in 64 bits; one that lands beyond an int's reach misses every target.
  const long long left = static_cast<long long>(x) + inside.x - from.x;
  const long long top = static_cast<long long>(y) + inside.y - from.y;
  if (left < INT_MIN || left > INT_MAX || top < INT_MIN || top > INT_MAX) return;
  Command c;
  if (!intersect({static_cast<int>(left), static_cast<int>(top), inside.w, inside.h}, clip_, c.area)) return;
  c.kind = Kind::Copy;
  c.color = argb(color);
  c.source = source;
  c.source_x = inside.x + static_cast<int>(c.area.x - left);
  c.source_y = inside.y + static_cast<int>(c.area.y - top);
  commands_.push_back(c);
}

void SoftCompositor::triangles(const SDL_Surface* texture, const SDL_Vertex* v, int n, const int* indices,
                               int count) {
  Command c;
  c.kind = Kind::Triangles;
  c.first = static_cast<int>(triangles_.size());
  bool any = false;
  for (int i = 0; i + 2 < count; i += 3) {
    const int a = indices[i], b = indices[i + 1], d = indices[i + 2];
    if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) continue;
    Triangle t;
    if (!prepare(texture, v[a], v[b], v[d], t)) continue;
    if (any) {
      SDL_UnionRect(&c.area, &t.area, &c.area);
    } else {
      c.area = t.area;
      any = true;
    }
    triangles_.push_back(t);
  }
  c.count = static_cast<int>(triangles_.size()) - c.first;
  if (c.count > 0) commands_.push_back(c);
}

bool SoftCompositor::prepare(const SDL_Surface* texture, const SDL_Vertex& p0, const SDL_Vertex& p1,
                             const SDL_Vertex& p2, Triangle& t) const {
  const SDL_Vertex* p[3] = {&p0, &p1, &p2};
  auto x = [&](int i) { return static_cast<double>(p[i]->position.x); };
  auto y = [&](int i) { return static_cast<double>(p[i]->position.y); };
  double area2 = (x(1) - x(0)) * (y(2) - y(0)) - (x(2) - x(0)) * (y(1) - y(0));
  if (!(std::fabs(area2) > 1e-9) || !std::isfinite(area2)) return false;
  // Wound so that the inside is where every edge function is positive.
  if (area2 < 0) {
    std::swap(p[1], p[2]);
    area2 = -area2;
  }
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    t.edges[i] = {y(i) - y(j), x(j) - x(i), x(i) * y(j) - x(j) * y(i)};
  }
  const double left = std::floor(std::min({x(0), x(1), x(2)})), right = std::ceil(std::max({x(0), x(1), x(2)}));
  const double top = std::floor(std::min({y(0), y(1), y(2)})), bottom = std::ceil(std::max({y(0), y(1), y(2)}));
  // Far outside any target: nothing to draw (and no overflow below).
  if (left > 1e6 || top > 1e6 || right < -1e6 || bottom < -1e6) return false;
  const SDL_Rect box{static_cast<int>(std::max(left, -1e6)), static_cast<int>(std::max(top, -1e6)),
                     static_cast<int>(std::min(right, 1e6) - std::max(left, -1e6)),
                     static_cast<int>(std::min(bottom, 1e6) - std::max(top, -1e6))};
  if (!intersect(box, clip_, t.area)) return false;

  // A value given at the three corners, as a plane.
  auto plane = [&](double f0, double f1, double f2) {
    const double dx = ((f1 - f0) * (y(2) - y(0)) - (f2 - f0) * (y(1) - y(0))) / area2;
    const double dy = ((f2 - f0) * (x(1) - x(0)) - (f1 - f0) * (x(2) - x(0))) / area2;
    return Plane{to_float(dx), to_float(dy), to_float(f0 - dx * x(0) - dy * y(0))};
  };
  if (texture) {
    t.texture = texture;
    const double tw = texture->w, th = texture->h;
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
      u[i] = static_cast<double>(p[i]->tex_coord.x) * tw;
      v[i] = static_cast<double>(p[i]->tex_coord.y) * th;
    }
    t.u = plane(u[0], u[1], u[2]);
    t.v = plane(v[0], v[1], v[2]);
    // A region of a texture never samples its neighbours.
    auto lo = [](double a, double b, double c, int size) {
      return static_cast<int>(std::clamp(std::floor(std::min({a, b, c}) + 1e-4), 0.0, size - 1.0));
    };
    auto hi = [](double a, double b, double c, int size, int low) {
      return static_cast<int>(std::clamp(std::ceil(std::max({a, b, c}) - 1e-4) - 1, static_cast<double>(low), size - 1.0));
    };
    t.u_lo = lo(u[0], u[1], u[2], texture->w);
    t.u_hi = hi(u[0], u[1], u[2], texture->w, t.u_lo);
    t.v_lo = lo(v[0], v[1], v[2], texture->h);
    t.v_hi = hi(v[0], v[1], v[2], texture->h, t.v_lo);
  }
  const SDL_Color& c0 = p[0]->color;
  t.flat = std::all_of(p, p + 3, [&](const SDL_Vertex* q) {
    return q->color.r == c0.r && q->color.g == c0.g && q->color.b == c0.b && q->color.a == c0.a;
  });
  if (t.flat) {
    if (c0.a == 0) return false;
    t.color = argb(c0);
  } else {
    auto channel_plane = [&](Uint8 SDL_Color::*m) { return plane(p[0]->color.*m, p[1]->color.*m, p[2]->color.*m); };
    t.channels[0] = channel_plane(&SDL_Color::a);
    t.channels[1] = channel_plane(&SDL_Color::r);
    t.channels[2] = channel_plane(&SDL_Color::g);
    t.channels[3] = channel_plane(&SDL_Color::b);
  }
  return true;
}

void SoftCompositor::row_span(const Triangle& t, int y, int& x0, int& x1) {
  const double py = y + 0.5;
  // Pixel centres in [left, right); an edge straight across the row decides for the whole row, and
  // on it only one of the two triangles sharing it draws (the one it runs rightwards for).
  double left = t.area.x + 0.5, right = t.area.x + t.area.w + 0.5;
  for (const Edge& e : t.edges) {
    const double at = e.b * py + e.c;
    if (e.a > 0) {
      left = std::max(left, -at / e.a);
    } else if (e.a < 0) {
      right = std::min(right, -at / e.a);
    } else if (at < 0 || (at == 0 && !(e.b > 0))) {
      x0 = x1 = 0;
      return;
    }
  }
  // Within the area before the casts: an edge nearly along the row puts its crossing anywhere.
  const double area_left = t.area.x + 0.5, area_right = t.area.x + t.area.w + 0.5;
  x0 = static_cast<int>(std::ceil(std::min(left, area_right) - 0.5));
  x1 = static_cast<int>(std::ceil(std::max(right, area_left) - 0.5));
}

void SoftCompositor::finish() {
  if (!target_) return;
  const bool locked = SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) == 0;
  const int bands = (bounds_.h + kBandRows - 1) / kBandRows;
  workers_.run(bands, [this](int band) {
    draw_band(band * kBandRows, std::min(bounds_.h, (band + 1) * kBandRows));
  });
  if (locked) SDL_UnlockSurface(target_);
  commands_.clear();
  triangles_.clear();
  target_ = nullptr;
}

void SoftCompositor::draw_band(int y0, int y1) const {
  for (const Command& c : commands_) {
    const int top = std::max(y0, c.area.y), bottom = std::min(y1, c.area.y + c.area.h);
    if (top >= bottom) continue;
    switch (c.kind) {
      case Kind::Fill:
        for (int y = top; y < bottom; ++y) pixels::fill_over(row(y) + c.area.x, c.area.w, c.color);
        break;
      case Kind::Copy:
        for (int y = top; y < bottom; ++y)
          pixels::copy_over(row(y) + c.area.x, source_row(c.source, c.source_y + y - c.area.y) + c.source_x,
                            c.area.w, c.color);
        break;
      case Kind::Triangles:
        for (int i = c.first; i < c.first + c.count; ++i) draw_triangle(triangles_[static_cast<std::size_t>(i)], top, bottom);
        break;
    }
  }
}

void SoftCompositor::draw_triangle(const Triangle& t, int y0, int y1) const {
  const int top = std::max(y0, t.area.y), bottom = std::min(y1, t.area.y + t.area.h);
  for (int y = top; y < bottom; ++y) {
    int x0 = 0, x1 = 0;
    row_span(t, y, x0, x1);
    x0 = std::max(x0, t.area.x);
    x1 = std::min(x1, t.area.x + t.area.w);
    if (x0 >= x1) continue;
    std::uint32_t* out = row(y);
    if (!t.texture && t.flat) {
      pixels::fill_over(out + x0, x1 - x0, t.color);
      continue;
    }
    const float px = static_cast<float>(x0) + 0.5f, py = static_cast<float>(y) + 0.5f;
    if (t.texture && t.flat) {
      // The common case, a turned or mirrored picture: texture coordinates step along the row.
      float u = t.u.at(px, py), v = t.v.at(px, py);
      for (int x = x0; x < x1; ++x, u += t.u.dx, v += t.v.dx) {
        const std::uint32_t src = source_row(t.texture, texel(v, t.v_lo, t.v_hi))[texel(u, t.u_lo, t.u_hi)];
        if (src >> 24 == 0) continue;
        out[x] = pixels::over(pixels::modulate(src, t.color), out[x]);
      }
      continue;
    }
    for (int x = x0; x < x1; ++x) {
      const float cx = static_cast<float>(x) + 0.5f;
      std::uint32_t src = to_channel(t.channels[0].at(cx, py)) << 24 | to_channel(t.channels[1].at(cx, py)) << 16 |
                          to_channel(t.channels[2].at(cx, py)) << 8 | to_channel(t.channels[3].at(cx, py));
      if (t.texture)
        src = pixels::modulate(
            source_row(t.texture, texel(t.v.at(cx, py), t.v_lo, t.v_hi))[texel(t.u.at(cx, py), t.u_lo, t.u_hi)], src);
      out[x] = pixels::over(src, out[x]);
    }
  }
}

}  // namespace engine
