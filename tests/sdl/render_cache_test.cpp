// The picture and text caches behind the SDL renderer: SVGs rasterized once for the sizes near
// each raster and animations drawn from few rasters, PNGs at their own size, the longest side limited, byte budgets kept between frames with the least recently used
// textures out first, and lines of text rendered once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/asset_store.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_loader.h"
#include "engine/render/sprite.h"
#include "platform/fonts/ttf_font_metrics.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"
#include "tests/sdl/render_test_support.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGallery = fs::path(VETRIK_TEST_DATA) / "sdl" / "gallery";
const SDL_Color kInk{0x2B, 0x3A, 0x55, 255};

class CacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(canvas_.ok()) << canvas_.error();
    add_picture_loader(assets_);
    tank_ = assets_.get<Sprite>("pictures/gas_tank.svg");
    ASSERT_TRUE(tank_);
  }

  OffscreenCanvas canvas_{960, 540};
  AssetStore assets_{kGallery};
  DrawProblems problems_;
  AssetRef<Sprite> tank_;
};

TEST_F(CacheTest, SizesNearARasterAreDrawnFromItOthersGetTheirOwn) {
  TextureCache cache(canvas_.renderer(), assets_, problems_);
  struct Step {
    float scale;
    int width;    // of the raster that draws it (the tank is 200 x 260)
    int decodes;  // so far
  };
  const Step steps[] = {
      {1.0f, 200, 1},   // the first size is rasterized exactly
      {0.6f, 200, 1},   // drawn less than twice smaller
      {1.1f, 200, 1},   // or a little larger
      {1.2f, 300, 2},   // growing beyond: rasterized with room to grow on
      {1.45f, 300, 2},
      {0.77f, 200, 2},  // the smallest raster at least as large
      {0.4f, 200, 2},   // more than twice smaller: still drawn from it while it is not held
      {3.0f, 750, 3},
  };
  for (const Step& st : steps) {
    const CachedTexture* t = cache.get(*tank_, st.scale);
    ASSERT_NE(t, nullptr) << st.scale;
    EXPECT_EQ(t->width, st.width) << st.scale;
    EXPECT_EQ(t->height, st.width * 13 / 10) << st.scale;
    EXPECT_EQ(cache.decodes(), st.decodes) << st.scale;
    cache.end_frame();
  }
  // Unknown scales never reach a size beyond the limits.
  for (float s : {0.0f, -1.0f, NAN, INFINITY}) {
    const CachedTexture* t = cache.get(*tank_, s);
    ASSERT_NE(t, nullptr) << s;
    EXPECT_GE(t->width, 1) << s;
    EXPECT_LE(t->height, TextureCache::kMaxSide) << s;
  }
  EXPECT_TRUE(problems_.messages().empty());
}

TEST_F(CacheTest, PngHasOneSizeWhateverTheScale) {
  AssetStore store(fs::path(VETRIK_TEST_DATA) / "render");
  add_picture_loader(store);
  const auto tile = store.get<Sprite>("tile_3x2.png");
  ASSERT_TRUE(tile);
  TextureCache cache(canvas_.renderer(), store, problems_);
  for (float s : {0.5f, 1.0f, 3.0f, 40.0f}) {
    const CachedTexture* t = cache.get(*tile, s);
    ASSERT_NE(t, nullptr) << s;
    EXPECT_EQ(t->width, 3);
    EXPECT_EQ(t->height, 2);
  }
  EXPECT_EQ(cache.decodes(), 1);
}

// Decoded ahead, off the main thread: a PNG whose header is whole but whose pixels are cut short
// fails on a worker, is reported once when drawn, and the worker leaves nothing of SDL's behind it
// when it ends (the sanitizers' run of the tests finds a leak otherwise).
TEST_F(CacheTest, PngCutShortFailsOnAWorkerAndIsReportedOnce) {
  const fs::path folder = fs::temp_directory_path() / ("vetrik-cut-png-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  {
    std::ifstream in(fs::path(VETRIK_TEST_DATA) / "render" / "tile_3x2.png", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The signature and the header chunk (8 + 25 bytes), and a few bytes of the next chunk.
    ASSERT_GT(whole.size(), 40u);
    std::ofstream(folder / "cut.png", std::ios::binary) << whole.substr(0, 40);
  }
  AssetStore store(folder);
  add_picture_loader(store);
  const auto cut = store.get<Sprite>("cut.png");
  ASSERT_TRUE(cut) << "the header alone gives the picture its size";
  {
    TextureCache cache(canvas_.renderer(), store, problems_);
    cache.begin_prefetch();
    cache.prefetch(*cut, 1.0f);
    cache.end_prefetch();
    EXPECT_EQ(cache.prefetching(), 1u);
    EXPECT_EQ(cache.get(*cut, 1.0f), nullptr);
    EXPECT_EQ(cache.get(*cut, 1.0f), nullptr);
    EXPECT_EQ(cache.decodes(), 1);
  }
  ASSERT_EQ(problems_.messages().size(), 1u);
  EXPECT_NE(problems_.messages()[0].find("picture 'cut.png' cannot be drawn: cannot decode it"), std::string::npos)
      << problems_.messages()[0];
  fs::remove_all(folder);
}

TEST_F(CacheTest, LongestRasterizedSideIsLimited) {
  TextureCache cache(canvas_.renderer(), assets_, problems_);
  const CachedTexture* t = cache.get(*tank_, 100.0f);
  ASSERT_NE(t, nullptr);
  EXPECT_LE(std::max(t->width, t->height), TextureCache::kMaxSide);
  EXPECT_GT(std::max(t->width, t->height), TextureCache::kMaxSide * 0.9);
}

TEST_F(CacheTest, PictureThatPopsInIsRasterizedTwiceAndNeverAgainWhenItSettles) {
  TtfFontMetrics fonts(VETRIK_DEFAULT_FONT);
  SdlRenderer renderer(canvas_.renderer(), assets_, fonts);
  DrawList list;
  auto frame_at = [&](float scale) {
    list.clear();
    DrawItem& item = list.add(DrawKind::Quad, DrawKey{}, Color{}, DrawState{});
    item.sprite = tank_;
    const Vec2 h{100 * scale, 130 * scale};
    item.corners[0] = {-h.x, -h.y};
    item.corners[1] = {h.x, -h.y};
    item.corners[2] = {h.x, h.y};
    item.corners[3] = {-h.x, h.y};
    renderer.render(list, nullptr);
  };
  // Springing up from nothing past its own size and back, as the logo does, in a window at half
  // the design size: a raster at a quarter of its size for the first frames, one at its size for
  // the rest, the overshoot drawn from it.
  for (int frame = 0; frame <= 24; ++frame) frame_at(1.08f * static_cast<float>(frame) / 24.0f);
  for (int frame = 0; frame <= 12; ++frame) frame_at(1.08f - 0.08f * static_cast<float>(frame) / 12.0f);
  EXPECT_EQ(renderer.pictures().decodes(), 2);
  for (int frame = 0; frame < 3 * TextureCache::kSteadyFrames; ++frame) frame_at(1.0f);
  EXPECT_EQ(renderer.pictures().decodes(), 2);
  // Held at a third of its size, it gets a raster of its own, once.
  for (int frame = 0; frame < 3 * TextureCache::kSteadyFrames; ++frame) frame_at(0.3f);
  EXPECT_EQ(renderer.pictures().decodes(), 3);
  EXPECT_TRUE(renderer.problems().empty());
}

TEST_F(CacheTest, SizeHeldForSteadyFramesFarFromItsRasterGetsAnExactOne) {
  TextureCache cache(canvas_.renderer(), assets_, problems_);
  ASSERT_NE(cache.get(*tank_, 1.0f), nullptr);
  cache.end_frame();
  for (const float scale : {0.3f, 1.12f}) {
    const int decodes = cache.decodes();
    std::vector<int> widths;
    for (int frame = 0; frame < TextureCache::kSteadyFrames + 2; ++frame) {
      const CachedTexture* t = cache.get(*tank_, scale);
      ASSERT_NE(t, nullptr);
      widths.push_back(t->width);
      cache.end_frame();
    }
    // (The rasterizer may round a side up by a pixel.)
    EXPECT_EQ(widths[TextureCache::kSteadyFrames - 2], 200) << scale;
    EXPECT_NEAR(widths[TextureCache::kSteadyFrames - 1], 200 * scale, 1) << scale;
    EXPECT_EQ(widths.back(), widths[TextureCache::kSteadyFrames - 1]) << scale;
    EXPECT_EQ(cache.decodes(), decodes + 1) << scale;
  }
  // A gap restarts the count: a size asked for every other frame stays with the raster it has.
  const int decodes = cache.decodes();
  const int third = cache.get(*tank_, 0.3f)->width;
  for (int frame = 0; frame < 3 * TextureCache::kSteadyFrames; ++frame) {
    if (frame % 2 == 0) {
      ASSERT_EQ(cache.get(*tank_, 0.1f)->width, third);
    }
    cache.end_frame();
  }
  EXPECT_EQ(cache.decodes(), decodes);
}

TEST_F(CacheTest, BudgetIsKeptBetweenFramesLeastRecentlyUsedOutFirst) {
  const AssetRef<Sprite> pictures[] = {tank_, assets_.get<Sprite>("pictures/badge.svg"),
                                       assets_.get<Sprite>("pictures/tiles.svg"),
                                       assets_.get<Sprite>("pictures/pipe.svg")};
  std::size_t bytes[4] = {};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(pictures[i]);
    bytes[i] = static_cast<std::size_t>(pictures[i]->texture_width() * pictures[i]->texture_height() * 4);
  }
  // Room for any two of the first three, not for all three.
  const std::size_t budget = bytes[0] + bytes[1] + bytes[2] - std::min({bytes[0], bytes[1], bytes[2]});
  TextureCache cache(canvas_.renderer(), assets_, problems_, budget);
  const Sprite &a = *pictures[0], &b = *pictures[1], &c = *pictures[2], &d = *pictures[3];
  for (const Sprite* s : {&a, &b}) {
    ASSERT_NE(cache.get(*s, 1.0f), nullptr);
    cache.end_frame();
  }
  EXPECT_EQ(cache.size(), 2u);
  ASSERT_NE(cache.get(a, 1.0f), nullptr);  // a is now more recent than b
  cache.end_frame();
  ASSERT_NE(cache.get(c, 1.0f), nullptr);
  cache.end_frame();
  EXPECT_LE(cache.bytes(), budget);
  EXPECT_EQ(cache.decodes(), 3);
  cache.get(a, 1.0f);
  EXPECT_EQ(cache.decodes(), 3) << "a stayed";
  cache.get(b, 1.0f);
  EXPECT_EQ(cache.decodes(), 4) << "b went";
  cache.end_frame();

  // One frame may need more than the budget: everything it uses stays until it is over.
  for (const Sprite* s : {&a, &b, &c, &d}) ASSERT_NE(cache.get(*s, 1.0f), nullptr);
  cache.end_frame();
  EXPECT_EQ(cache.size(), 4u);
  cache.end_frame();
  EXPECT_LE(cache.bytes(), budget);
}

TEST_F(CacheTest, TextLinesRenderOncePerFontSizeTextAndWidthWithinTheirBudget) {
  TtfFontMetrics fonts(VETRIK_DEFAULT_FONT);
  const std::string font = VETRIK_DEFAULT_FONT;
  TextCache cache(canvas_.renderer(), fonts, problems_, 100'000);
  const std::string text = "Природный газ";
  auto natural = [&](int size) { return static_cast<int>(fonts.measure(font, size, text)); };
  for (int frame = 0; frame < 10; ++frame) {
    ASSERT_NE(cache.line(font, 40, kInk, text, natural(40)), nullptr);
    cache.end_frame();
  }
  EXPECT_EQ(cache.renders(), 1);
  // A fade changes only the alpha, which drawing applies; another colour is another texture.
  ASSERT_NE(cache.line(font, 40, SDL_Color{0x2B, 0x3A, 0x55, 90}, text, natural(40)), nullptr);
  EXPECT_EQ(cache.renders(), 1);
  ASSERT_NE(cache.line(font, 40, SDL_Color{0xFF, 0xCA, 0x28, 255}, text, natural(40)), nullptr);
  EXPECT_EQ(cache.renders(), 2);
  const CachedTexture* small = cache.line(font, 20, kInk, text, natural(20));
  const CachedTexture* large = cache.line(font, 40, kInk, text, natural(40));
  ASSERT_TRUE(small && large);
  EXPECT_EQ(cache.renders(), 3);
  EXPECT_EQ(small->width, natural(20));
  EXPECT_EQ(large->width, natural(40));
  EXPECT_EQ(cache.line(font, 40, kInk, "", natural(40)), nullptr) << "an empty line has nothing to draw";
  EXPECT_EQ(cache.line(font, 40, kInk, text, 0), nullptr) << "nor a line of no width";
  cache.end_frame();

  // Another width is another texture of exactly that width, its glyphs stretched across it, in the
  // line's colour to the edges of every glyph.
  for (const int width : {natural(40) - 9, natural(40) + 13}) {
    const CachedTexture* t = cache.line(font, 40, kInk, text, width);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->texture, nullptr);
    EXPECT_EQ(t->width, width);
    EXPECT_EQ(t->height, large->height);
    SDL_Texture* target = SDL_CreateTexture(canvas_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            t->width, t->height);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_SetRenderTarget(canvas_.renderer(), target);
    SDL_SetRenderDrawColor(canvas_.renderer(), 255, 255, 255, 255);
    SDL_RenderClear(canvas_.renderer());
    SDL_RenderCopy(canvas_.renderer(), t->texture, nullptr, nullptr);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height));
    SDL_RenderReadPixels(canvas_.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), t->width * 4);
    SDL_SetRenderTarget(canvas_.renderer(), nullptr);
    SDL_DestroyTexture(target);
    int first = t->width, last = -1;
    for (int y = 0; y < t->height; ++y)
      for (int x = 0; x < t->width; ++x) {
        const std::uint32_t c = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(t->width) + static_cast<std::size_t>(x)];
        if (brightness(c) > 3 * 250) continue;
        first = std::min(first, x);
        last = std::max(last, x);
        // Over white, ink only darkens toward the ink colour: no darker fringe at the glyphs' edges.
        EXPECT_GE(red(c), kInk.r - 2) << hex(c);
        EXPECT_GE(green(c), kInk.g - 2) << hex(c);
      }
    EXPECT_LE(first, 4) << width;
    EXPECT_GE(last, t->width - 5) << width;
  }
  EXPECT_EQ(cache.renders(), 5);
  cache.end_frame();

  for (int frame = 0; frame < 50; ++frame) {
    const std::string numbered = "строка " + std::to_string(frame);
    ASSERT_NE(cache.line(font, 40, kInk, numbered, static_cast<int>(fonts.measure(font, 40, numbered))), nullptr);
    cache.end_frame();
    EXPECT_LE(cache.bytes(), 100'000u) << frame;
  }
  EXPECT_TRUE(problems_.messages().empty());
}

}  // namespace
}  // namespace engine::test
