// The two pictures of the differences game, as the build draws them, rasterized and compared pixel
// by pixel against the marks of level 1: every difference's region holds pixels that differ,
// and outside the regions the pictures are the same to the last pixel. A child who finds a place
// that differs and is told "no" stops trusting the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/differences_play.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "games/find/otlichie_image_controller.h"
#include "platform/sdl/picture_file.h"

namespace {

using namespace differences_play;

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgba;
  std::uint32_t at(int x, int y) const { return rgba[static_cast<std::size_t>(y * width + x)]; }
};

Pixels rasterize(const std::filesystem::path& file) {
  std::string error;
  SDL_Surface* decoded = engine::decode_picture_file(file, 0, 0, error);
  EXPECT_NE(decoded, nullptr) << file << ": " << error;
  if (!decoded) return {};
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  Pixels p{surface->w, surface->h, {}};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    p.rgba.insert(p.rgba.end(), row, row + surface->w);
  }
  SDL_FreeSurface(surface);
  return p;
}

// A mark's region in the pixels of its picture (origin top left, y down).
struct Region {
  int index, x0, y0, x1, y1;
  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class DifferencesPictures : public game_test::GameTest {
 protected:
  DifferencesPictures() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}

  std::vector<Region> regions(const char* picture, const char* tag) {
    load(level1_play::kLevel1);
    const engine::SceneObject& frame = object(std::string(kGame) + "/" + picture);
    const engine::Vec2 c = frame.world_position();
    const engine::Vec2 size = frame.rect_size();
    std::vector<Region> out;
    // The marks wait inside the inactive panel: read them from its children.
    for (int k = 0; k < frame.child_count(); ++k) {
      const engine::SceneObject& o = *frame.child(k);
      const auto* mark = o.get_component<vetrik::OtlichieImageController>();
      if (!mark || o.tag() != tag) continue;
      const engine::Vec2 p = o.world_position();
      const engine::Vec2 s = o.rect_size();
      out.push_back({mark->Index(), static_cast<int>(p.x - s.x / 2 - (c.x - size.x / 2)),
                     static_cast<int>((c.y + size.y / 2) - (p.y + s.y / 2)),
                     static_cast<int>(p.x + s.x / 2 - (c.x - size.x / 2)),
                     static_cast<int>((c.y + size.y / 2) - (p.y - s.y / 2))});
    }
    return out;
  }
};

TEST_F(DifferencesPictures, ThePicturesDifferInEveryRegionAndNowhereElse) {
  const std::filesystem::path dir = std::filesystem::path(VETRIK_CONTENT_DIR) / "pictures/games/differences";
  const Pixels left = rasterize(dir / "gas_field_left.svg");
  const Pixels right = rasterize(dir / "gas_field_right.svg");
  ASSERT_GT(left.width, 0);
  ASSERT_EQ(left.width, right.width);
  ASSERT_EQ(left.height, right.height);
  const std::vector<Region> marks = regions("Left", vetrik::OtlichieImageController::kTagLeft);
  ASSERT_EQ(marks.size(), static_cast<std::size_t>(kOtlichiia));
  EXPECT_EQ(left.width, static_cast<int>(object(std::string(kGame) + "/Left").rect_size().x))
      << "the picture is drawn at its own size, one pixel a unit";

  std::vector<int> differing(marks.size(), 0);
  int outside = 0;
  for (int y = 0; y < left.height; ++y)
    for (int x = 0; x < left.width; ++x) {
      const bool differs = left.at(x, y) != right.at(x, y);
      bool inside = false;
      for (std::size_t k = 0; k < marks.size(); ++k)
        if (marks[k].contains(x, y)) {
          inside = true;
          if (differs) ++differing[k];
        }
      if (differs && !inside) {
        if (outside == 0) ADD_FAILURE() << "the pictures differ outside every region, first at " << x << ", " << y;
        ++outside;
      }
    }
  EXPECT_EQ(outside, 0);
  for (std::size_t k = 0; k < marks.size(); ++k)
    EXPECT_GT(differing[k], 200) << "the difference " << marks[k].index << " is too small to see, or not there";
}

}  // namespace
