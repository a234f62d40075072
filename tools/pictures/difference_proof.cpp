/*
 * Compares the left and right pictures of a drawing pixel by pixel and reports where their
 * differences and the marks disagree. A map from pixel to mark index is built once and serves both
 * passes: the first counts differences under each mark, the second redraws a picture without one
 * element at a time to see what that element changes. Problems are appended and the checks go on
 * where they can, so one run may report several. The rasterizer is passed in, and rasterize_svg is
 * one that fits.
 */
#include "tools/pictures/difference_proof.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <optional>

namespace vetrik::tools {

namespace {

struct Place {
  int x = 0, y = 0;
};

std::string at(Place p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The index of the mark whose region holds each pixel's centre, or -1.
std::vector<int> regions(const Drawing& d, int width, int height) {
  // Where marks overlap, the later one in the list takes the shared pixels.
  std::vector<int> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
  for (std::size_t k = 0; k < d.marks.size(); ++k) {
    const Mark& m = d.marks[k];
    // A pixel belongs to a mark when its centre, x + 0.5, lies inside. For m.x = 10.2 and a width
    // of 5, x0 = ceil(9.7) = 10 and x1 = ceil(14.7) = 15, so pixels 10 to 14 count. A centre
    // exactly on the right or bottom edge is left out, and the limits are clamped to the picture.
    const int x0 = std::max(0, static_cast<int>(std::ceil(m.x - 0.5)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(m.y - 0.5)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(m.x + m.width - 0.5)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(m.y + m.height - 0.5)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = static_cast<int>(k);
  }
  return out;
}

}  // namespace

void prove_differences(const Drawing& d, const Rasterize& rasterize, std::vector<Problem>& problems) {
  const int width = static_cast<int>(std::lround(d.width));
  const int height = static_cast<int>(std::lround(d.height));
  // skip is -1 for the two full pictures and an element's index when that element is tried. A
  // failure adds its own problem, so callers only have to stop or move on.
  auto draw = [&](std::string_view variant, int skip, Pixels& out) {
    std::string error;
    if (!rasterize(picture_variant(d, variant, skip), out, error)) {
      problems.push_back({d.svg_line, "the " + std::string(variant) + " picture cannot be rasterized: " + error});
      return false;
    }
    // The loops below index the pixels and the region map by this one width and height, so a
    // picture of another size must not get through.
    if (out.width != width || out.height != height) {
      problems.push_back({d.svg_line, "the " + std::string(variant) + " picture rasterizes at " + std::to_string(out.width) +
                                          " x " + std::to_string(out.height) + ", not at its size"});
      return false;
    }
    return true;
  };
  Pixels left, right;
  if (!draw("left", -1, left) || !draw("right", -1, right)) return;
  const std::vector<int> region = regions(d, width, height);
  std::vector<int> differing(d.marks.size(), 0);
  // The first stray pixel in reading order is kept back, to be reported at the end only if no
  // single element accounts for it.
  std::optional<Place> outside;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      if (left.rgba[i] == right.rgba[i]) continue;
      if (region[i] >= 0)
        ++differing[static_cast<std::size_t>(region[i])];
      else if (!outside)
        outside = Place{x, y};
    }
  for (std::size_t k = 0; k < d.marks.size(); ++k) {
    const Mark& m = d.marks[k];
    // No difference at all gets its own message, as its cause is another one than a patch that is
    // merely small: 0 pixels lands here, 199 in the next branch, and 200 passes.
    if (differing[k] == 0)
      problems.push_back({m.line, "the two pictures do not differ under the mark " + std::to_string(m.number) +
                                      ": its elements draw the same in both, or lie hidden under others"});
    else if (differing[k] < kMinDifferingPixels)
      problems.push_back({m.line, "the two pictures differ in only " + std::to_string(differing[k]) +
                                      " pixels under the mark " + std::to_string(m.number) + ", too few for a child to see (at least " +
                                      std::to_string(kMinDifferingPixels) + ")"});
  }
  // What each element alone changes in its picture must lie under its own mark.
  bool placed = false;
  for (std::size_t e = 0; e < d.elements.size(); ++e) {
    const OnlyElement& element = d.elements[e];
    const Mark* own = d.mark(element.difference);
    Pixels without;
    // An element with no mark, or one whose picture fails to draw, is passed over and the rest are
    // still tried.
    if (!own || !draw(element.variant, static_cast<int>(e), without)) continue;
    const Pixels& with = element.variant == "left" ? left : right;
    // The distance from the start of d.marks is the same index that regions stored, so the two can
    // be compared directly.
    const int own_index = static_cast<int>(own - d.marks.data());
    // A change under another element's mark counts as outside too. The first such pixel ends the
    // search, giving at most one problem per element here; with a width of 100, i = 250 is the
    // place (50, 2).
    for (std::size_t i = 0; i < without.rgba.size(); ++i)
      if (without.rgba[i] != with.rgba[i] && region[i] != own_index) {
        const Place p{static_cast<int>(i % static_cast<std::size_t>(width)), static_cast<int>(i / static_cast<std::size_t>(width))};
        problems.push_back({element.line, "the element drawn in the " + element.variant + " picture only shows outside its mark " +
                                              std::to_string(own->number) + ", first at " + at(p) +
                                              ": there a child sees a difference that no tap finds"});
        placed = true;
        break;
      }
  }
  if (outside && !placed)
    problems.push_back({d.svg_line, "the two pictures differ outside every mark, first at " + at(*outside) +
                                        ": there a child sees a difference that no tap finds"});
}

bool rasterize_svg(const std::string& svg, Pixels& out, std::string& error) {
  // SDL reads straight from the string's memory without copying it, so svg must stay alive until
  // decoding is done.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  // The 1 makes SDL_image close rw, on failure as well, so it is not closed here.
  SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, "svg");
  if (!decoded) {
    error = IMG_GetError();
    return false;
  }
  // RGBA32 has the bytes in the order R, G, B, A on any machine and fills one 32-bit value per
  // pixel, which the row copy below depends on.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  out.width = surface->w;
  out.height = surface->h;
  out.rgba.clear();
  out.rgba.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  for (int y = 0; y < surface->h; ++y) {
    // Rows are found by pitch, in bytes, because a surface may pad its rows beyond width * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    out.rgba.insert(out.rgba.end(), row, row + surface->w);
  }
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace vetrik::tools
