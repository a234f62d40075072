// The picture and text caches behind the SDL renderer: SVG sizes rounded up to steps, PNGs at their
// own size, the longest side limited, byte budgets kept between frames with the least recently used
// textures out first, and lines of text rendered once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
// The largest a step may round a scale up by: one eighth of a doubling.
const float kStepRatio = std::exp2(1.0f / 8.0f);
const SDL_Color kInk{0x2B, 0x3A, 0x55, 255};

TEST(TextureCacheSteps, ScalesRoundUpToTheNextEighthOfADoubling) {
  EXPECT_EQ(TextureCache::step_of(1.0f), 0);
  EXPECT_EQ(TextureCache::step_of(2.0f), 8);
  EXPECT_EQ(TextureCache::step_of(0.5f), -8);
  EXPECT_EQ(TextureCache::step_of(1.0000001f), 0) << "float noise does not take the next step";
  for (float s : {0.01f, 0.1f, 0.5f, 0.74f, 0.999f, 1.0001f, 1.3f, 2.0f, 3.7f, 100.0f}) {
    const float stepped = TextureCache::scale_of(TextureCache::step_of(s));
    EXPECT_GE(stepped, s * 0.9999f) << s;
    EXPECT_LT(stepped, s * kStepRatio * 1.0001f) << s;
  }
  // Scales that are no use still give a step rather than infinities.
  EXPECT_EQ(TextureCache::step_of(0.0f), TextureCache::step_of(-1.0f));
  EXPECT_GT(TextureCache::scale_of(TextureCache::step_of(0.0f)), 0.0f);
  EXPECT_TRUE(std::isfinite(TextureCache::scale_of(TextureCache::step_of(INFINITY))));
}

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

TEST_F(CacheTest, SvgIsRasterizedAtLeastAsLargeAsItIsDrawnAndAtMostAStepLarger) {
  TextureCache cache(canvas_.renderer(), assets_, problems_);
  for (float s : {0.3f, 0.77f, 1.0f, 1.5f, 2.2f}) {
    const CachedTexture* t = cache.get(*tank_, s);
    ASSERT_NE(t, nullptr) << s;
    EXPECT_GE(static_cast<float>(t->width), 200 * s - 1) << s;
    EXPECT_LE(static_cast<float>(t->width), 200 * s * kStepRatio + 2) << s;
    EXPECT_GE(static_cast<float>(t->height), 260 * s - 1) << s;
  }
  EXPECT_EQ(cache.decodes(), 5);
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

TEST_F(CacheTest, LongestRasterizedSideIsLimited) {
  TextureCache cache(canvas_.renderer(), assets_, problems_);
  const CachedTexture* t = cache.get(*tank_, 100.0f);
  ASSERT_NE(t, nullptr);
  EXPECT_LE(std::max(t->width, t->height), TextureCache::kMaxSide);
  EXPECT_GT(std::max(t->width, t->height), TextureCache::kMaxSide * 0.9);
}

TEST_F(CacheTest, GrowingPictureIsRasterizedOncePerStepThenExactlyWhenItHoldsItsSize) {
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
  // Two seconds of a tank growing from its own size to 1.9 times that, in a window at half the
  // design size: drawn from 0.5 to 0.95 screen pixels per texture pixel, eight steps and the one it
  // starts on.
  for (int frame = 0; frame <= 120; ++frame) frame_at(1.0f + 0.9f * static_cast<float>(frame) / 120.0f);
  EXPECT_EQ(renderer.pictures().decodes(), 9);
  // Then it stays at 0.95: rasterized once more at exactly that size, and kept.
  for (int frame = 0; frame < 3 * TextureCache::kSteadyFrames; ++frame) frame_at(1.9f);
  EXPECT_EQ(renderer.pictures().decodes(), 10);
  EXPECT_TRUE(renderer.problems().empty());
}

TEST_F(CacheTest, SizeHeldForSteadyFramesGetsAnExactRaster) {
  TextureCache cache(canvas_.renderer(), assets_, problems_);
  const float scale = 0.77f;  // 154 x 200.2 pixels exactly; its step is 0.771 (155 x 201)
  std::vector<int> widths;
  for (int frame = 0; frame < TextureCache::kSteadyFrames + 2; ++frame) {
    const CachedTexture* t = cache.get(*tank_, scale);
    ASSERT_NE(t, nullptr);
    widths.push_back(t->width);
    cache.end_frame();
  }
  EXPECT_EQ(widths.front(), 155);
  EXPECT_EQ(widths[TextureCache::kSteadyFrames - 2], 155);
  EXPECT_EQ(widths[TextureCache::kSteadyFrames - 1], 154);
  EXPECT_EQ(widths.back(), 154);
  EXPECT_EQ(cache.decodes(), 2);
  // A gap restarts the count: a size asked for every other frame stays on its step.
  for (int frame = 0; frame < 3 * TextureCache::kSteadyFrames; ++frame) {
    if (frame % 2 == 0) cache.get(*tank_, 0.6f);
    cache.end_frame();
  }
  EXPECT_EQ(cache.decodes(), 3);
}

TEST_F(CacheTest, BudgetIsKeptBetweenFramesLeastRecentlyUsedOutFirst) {
  // The tank is about 210,000 bytes at step 0, 249,000 at step 1 and 295,000 at step 2: room for
  // any two of the first three, not for all three.
  constexpr std::size_t kBudget = 520'000;
  TextureCache cache(canvas_.renderer(), assets_, problems_, kBudget);
  const float a = 1.0f, b = TextureCache::scale_of(1), c = TextureCache::scale_of(2), d = TextureCache::scale_of(3);
  for (float s : {a, b}) {
    ASSERT_NE(cache.get(*tank_, s), nullptr);
    cache.end_frame();
  }
  EXPECT_EQ(cache.size(), 2u);
  ASSERT_NE(cache.get(*tank_, a), nullptr);  // a is now more recent than b
  cache.end_frame();
  ASSERT_NE(cache.get(*tank_, c), nullptr);
  cache.end_frame();
  EXPECT_LE(cache.bytes(), kBudget);
  EXPECT_EQ(cache.decodes(), 3);
  cache.get(*tank_, a);
  EXPECT_EQ(cache.decodes(), 3) << "a stayed";
  cache.get(*tank_, b);
  EXPECT_EQ(cache.decodes(), 4) << "b went";
  cache.end_frame();

  // One frame may need more than the budget: everything it uses stays until it is over.
  const CachedTexture* in_use[4] = {cache.get(*tank_, a), cache.get(*tank_, b), cache.get(*tank_, c),
                                    cache.get(*tank_, d)};
  for (const CachedTexture* t : in_use) ASSERT_NE(t, nullptr);
  cache.end_frame();
  EXPECT_EQ(cache.size(), 4u);
  cache.end_frame();
  EXPECT_LE(cache.bytes(), kBudget);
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
