// The gallery scene drawn offscreen by the SDL renderer through the engine host, checked pixel by
// pixel where each kind of element must show, with SDL's software renderer and, where there is one,
// its OpenGL renderer.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "platform/host/engine_host.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/sdl/render_test_support.h"

namespace engine::test {
namespace {

constexpr std::uint32_t kSky = 0x8FD3FF;
constexpr std::uint32_t kGas = 0x1E88E5;
constexpr std::uint32_t kWarning = 0xFFCA28;
constexpr std::uint32_t kSnow = 0xF4FAFF;
constexpr std::uint32_t kTundra = 0x9CCC65;
constexpr std::uint32_t kBlack = 0x000000;

const std::filesystem::path kGallery = std::filesystem::path(VETRIK_TEST_DATA) / "sdl" / "gallery";

// The gallery scene live in an engine host that draws with SdlRenderer into an offscreen window,
// after one frame. The picture cut from a region is added here: scene files name whole pictures.
class Gallery {
 public:
  Gallery(int width, int height, Backend backend) : canvas_(width, height, backend) {
    if (!canvas_.ok()) return;
    HostOptions options;
    options.content_root = kGallery;
    options.fixed_step = 1.0f / 60.0f;
    options.default_font = VETRIK_DEFAULT_FONT;
    options.store_file = std::filesystem::temp_directory_path() / "vetrik-render-gallery-store.txt";
    host_ = std::make_unique<EngineHost>(options);
    renderer_ = std::make_unique<SdlRenderer>(canvas_.renderer(), host_->assets(), host_->fonts());
    host_->set_renderer(renderer_.get());
    auto scene = host_->loader().load_scene(host_->engine(), "scenes/gallery.yaml", errors_);
    if (!scene) return;
    host_->engine().scenes().set_current(std::move(scene));

    const auto tiles = host_->assets().get<Sprite>("pictures/tiles.svg");
    if (!tiles) {
      errors_.push_back("pictures/tiles.svg does not load");
      return;
    }
    SceneObject& tile = host_->engine().scene()->create_object("Tile");
    tile.set_local_position({130, 230});
    // The right-hand tile of the two: texture pixels 120..240 across, origin top left.
    tile.add_component<SpriteRenderer>().set_sprite(tiles->cut({120, 0, 120, 120}));

    host_->engine().step();
  }
  ~Gallery() {
    if (host_) host_->set_renderer(nullptr);
    renderer_.reset();
    host_.reset();
  }

  const OffscreenCanvas& canvas() const { return canvas_; }
  bool ready() const { return canvas_.ok() && host_ && errors_.empty() && host_->engine().scene(); }
  std::string why_not() const {
    std::string s = canvas_.error();
    for (const auto& e : errors_) s += "\n" + e;
    return s;
  }
  Frame frame() const { return Frame(canvas_.renderer()); }
  SdlRenderer& renderer() { return *renderer_; }
  SceneObject& object(std::string_view path) { return *host_->engine().scene()->find_path(path); }
  // The draw item of the Text on an object, from the frame just drawn.
  const DrawItem* text_item(std::string_view path) {
    const Text* text = object(path).get_component<Text>();
    for (const DrawItem& item : host_->render().last_list().items())
      if (item.kind == DrawKind::Text && text && item.key.preorder == draw_key(*text).preorder) return &item;
    return nullptr;
  }

 private:
  OffscreenCanvas canvas_;
  std::unique_ptr<EngineHost> host_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::vector<std::string> errors_;
};

// Pixels of a world rect (y up) darker than the background by a clear margin: glyph strokes.
int dark_pixels(const Frame& f, Rect world, std::uint32_t background) {
  const Vec2 a = Camera::default_world_to_screen({world.x, world.y + world.h}, f.size());
  const Vec2 b = Camera::default_world_to_screen({world.x + world.w, world.y}, f.size());
  int n = 0;
  for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
    for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
      if (brightness(f.at(x, y)) < brightness(background) - 150) ++n;
  return n;
}

class GalleryTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    require_canvas(gallery_.canvas(), GetParam());
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(gallery_.ready()) << gallery_.why_not();
  }
  Gallery gallery_{1920, 1080, GetParam()};
};

TEST_P(GalleryTest, DrawsWithoutProblems) { EXPECT_TRUE(gallery_.renderer().problems().empty()); }

TEST_P(GalleryTest, SvgPictureShowsItsFillColours) {
  const Frame f = gallery_.frame();
  EXPECT_TRUE(color_near(f.at_world({-760, 250}), kGas)) << "the tank's body";
  EXPECT_TRUE(color_near(f.at_world({-760, 214}), kSnow)) << "the band across it";
  EXPECT_TRUE(color_near(f.at_world({-800, 252}), kSky)) << "the highlight on its left side";
  EXPECT_TRUE(color_near(f.at_world({-900, 250}), kSky)) << "beside the tank";
}

TEST_P(GalleryTest, MirroredPictureHasItsValveOnTheOtherSide) {
  const Frame f = gallery_.frame();
  // The valve sticks out to the right of the tank at (-760, 230)...
  EXPECT_TRUE(color_near(f.at_world({-695, 314}), kWarning));
  EXPECT_TRUE(color_near(f.at_world({-825, 314}), kSky));
  // ...and to the left of the one mirrored at (-500, 230).
  EXPECT_TRUE(color_near(f.at_world({-565, 314}), kWarning));
  EXPECT_TRUE(color_near(f.at_world({-435, 314}), kSky));
}

TEST_P(GalleryTest, RotatedPictureLiesAlongItsTurnedAxis) {
  const Frame f = gallery_.frame();
  // The pipe at (-160, 230) turned 30 degrees: points 120 units either way along it, 10 below its axis.
  EXPECT_TRUE(color_near(f.at_world({-51, 281}), kWarning));
  EXPECT_TRUE(color_near(f.at_world({-259, 161}), kWarning));
  // Where the same points would be unturned there is sky.
  EXPECT_TRUE(color_near(f.at_world({-40, 220}), kSky));
  EXPECT_TRUE(color_near(f.at_world({-280, 220}), kSky));
}

TEST_P(GalleryTest, RegionShowsOnlyItsPartOfTheTexture) {
  const Frame f = gallery_.frame();
  // The right tile's green on both sides of the flame: the left tile (sky blue) must not show.
  EXPECT_TRUE(color_near(f.at_world({90, 260}), kTundra));
  EXPECT_TRUE(color_near(f.at_world({170, 260}), kTundra));
  const std::uint32_t flame = f.at_world({130, 210});
  EXPECT_FALSE(color_near(flame, kTundra, 30)) << hex(flame);
  EXPECT_FALSE(color_near(flame, kSky, 30)) << hex(flame);
  // The region is 120 units wide, one texture pixel to a unit.
  EXPECT_TRUE(color_near(f.at_world({62, 230}), kSky));
  EXPECT_TRUE(color_near(f.at_world({198, 230}), kSky));
}

TEST_P(GalleryTest, WrappedCyrillicTextShowsOnEachOfItsLines) {
  const Frame f = gallery_.frame();
  const DrawItem* item = gallery_.text_item("/StoryPanel/Story");
  ASSERT_NE(item, nullptr);
  ASSERT_GE(item->lines.size(), 4u);
  for (const DrawTextLine& line : item->lines) {
    const Rect box{line.origin.x, line.origin.y - item->line_height, line.width, item->line_height};
    EXPECT_GT(dark_pixels(f, box, kSnow), 100) << "line '" << line.text << "'";
  }
  // Below the last line the panel is bare.
  const DrawTextLine& last = item->lines.back();
  const float lh = item->line_height;
  EXPECT_EQ(dark_pixels(f, {last.origin.x, last.origin.y - 1.9f * lh, 500, 0.8f * lh}, kSnow), 0);
}

TEST_P(GalleryTest, ScrollViewClipsItsContentAtTheViewportEdge) {
  const Frame f = gallery_.frame();
  const DrawItem* item = gallery_.text_item("/Rules/Content/RulesText");
  ASSERT_NE(item, nullptr);
  // The viewport spans y -320..-20; the content goes on below it.
  ASSERT_LT(item->lines.back().origin.y, -340.0f);
  EXPECT_GT(dark_pixels(f, {80, -320, 440, 300}, kSnow), 500);
  // Below the viewport's bottom edge: sky only, down to the ground.
  const Vec2 a = Camera::default_world_to_screen({80, -321}, f.size());
  const Vec2 b = Camera::default_world_to_screen({520, -358}, f.size());
  int not_sky = 0;
  for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
    for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
      if (!color_near(f.at(x, y), kSky, 2)) ++not_sky;
  EXPECT_EQ(not_sky, 0);
}

TEST_P(GalleryTest, ThickLineHasItsColourAlongItAndRoundCaps) {
  const Frame f = gallery_.frame();
  for (Vec2 p : {Vec2{-700, -120}, Vec2{-520, -210}, Vec2{-340, -300}, Vec2{-700, -109}, Vec2{-520, -120}})
    EXPECT_TRUE(color_near(f.at_world(p), kGas)) << p.x << ", " << p.y;
  // Round caps reach half the width past the ends.
  EXPECT_TRUE(color_near(f.at_world({-890, -120}), kGas));
  EXPECT_TRUE(color_near(f.at_world({-150, -300}), kGas));
  EXPECT_TRUE(color_near(f.at_world({-898, -120}), kSky));
  EXPECT_TRUE(color_near(f.at_world({-700, -100}), kSky));
  // A square-cut end would fill the corner of its cap's square.
  EXPECT_TRUE(color_near(f.at_world({-892, -132}), kSky));
}

TEST_P(GalleryTest, HalfTransparentGroupBlendsWithWhatIsUnder) {
  const Frame f = gallery_.frame();
  EXPECT_TRUE(color_near(f.at_world({-730, 130}), blend(kWarning, kGas, 0.5f))) << "over the tank";
  EXPECT_TRUE(color_near(f.at_world({-640, 140}), blend(kWarning, kSky, 0.5f))) << "over the sky";
}

// A file in the folder of the test program (the build folder), for people to look at.
std::filesystem::path build_file(const std::string& name) {
  char* base = SDL_GetBasePath();
  const std::filesystem::path file = std::filesystem::path(base ? base : "") / name;
  SDL_free(base);
  return file;
}

TEST_P(GalleryTest, ScreenshotSavesTheFramesPixels) {
  const Frame f = gallery_.frame();
  const std::filesystem::path file = build_file(
      GetParam() == Backend::Software ? "render_gallery.png" : "render_gallery_" + backend_name(GetParam()) + ".png");
  std::string error;
  ASSERT_TRUE(gallery_.renderer().save_screenshot(file.string(), error)) << error;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 1920);
  EXPECT_EQ(argb->h, 1080);
  int differing = 0;
  for (int y = 0; y < argb->h; y += 7)
    for (int x = 0; x < argb->w; x += 7) {
      const auto* row = static_cast<const std::uint32_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch / 4;
      if ((row[x] & 0xFFFFFF) != f.at(x, y)) ++differing;
    }
  SDL_FreeSurface(argb);
  EXPECT_EQ(differing, 0);
}

// Windows of other shapes: the 16:9 picture in the middle, black bars around it.
struct WindowShape {
  const char* name;
  int width;
  int height;
};

class GalleryLetterboxTest : public ::testing::TestWithParam<std::tuple<WindowShape, Backend>> {};

TEST_P(GalleryLetterboxTest, BarsAreBlackAndThePictureFitsBetweenThem) {
  const auto [shape, backend] = GetParam();
  Gallery gallery(shape.width, shape.height, backend);
  require_canvas(gallery.canvas(), backend);
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_TRUE(gallery.ready()) << gallery.why_not();
  const Frame f = gallery.frame();
  const Rect view = Camera::letterbox(f.size(), Camera::kAspect);
  ASSERT_TRUE(view.w < static_cast<float>(shape.width) || view.h < static_cast<float>(shape.height));

  int bar_pixels = 0, lit = 0;
  for (int y = 0; y < f.height(); y += 3)
    for (int x = 0; x < f.width(); x += 3) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const bool in_bar = px < view.x - 1 || px > view.x + view.w + 1 || py < view.y - 1 || py > view.y + view.h + 1;
      if (!in_bar) continue;
      ++bar_pixels;
      if (f.at(x, y) != kBlack) ++lit;
    }
  EXPECT_GT(bar_pixels, 1000);
  EXPECT_EQ(lit, 0) << "pixels drawn into the bars";

  // The sky reaches the picture's edges; the tank shows where the camera maps it.
  const Vec2 inside_corner{view.x + 3, view.y + 3};
  EXPECT_TRUE(color_near(f.at(static_cast<int>(inside_corner.x), static_cast<int>(inside_corner.y)), kSky));
  EXPECT_TRUE(color_near(f.at_world({-760, 250}), kGas));
  EXPECT_TRUE(color_near(f.at_world({-565, 314}), kWarning));
  EXPECT_TRUE(gallery.renderer().problems().empty());
  std::string error;
  const std::string file = "render_gallery_" + std::string(shape.name) +
                           (backend == Backend::Software ? "" : "_" + backend_name(backend)) + ".png";
  EXPECT_TRUE(gallery.renderer().save_screenshot(build_file(file).string(), error)) << error;
}

INSTANTIATE_TEST_SUITE_P(Backends, GalleryTest, ::testing::Values(Backend::Software, Backend::OpenGl),
                         [](const auto& backend) { return backend_name(backend.param); });

INSTANTIATE_TEST_SUITE_P(
    Shapes, GalleryLetterboxTest,
    ::testing::Combine(::testing::Values(WindowShape{"wide_2_to_1", 1200, 600}, WindowShape{"square_4_to_3", 800, 600}),
                       ::testing::Values(Backend::Software, Backend::OpenGl)),
    [](const auto& p) { return std::string(std::get<0>(p.param).name) + "_" + backend_name(std::get<1>(p.param)); });

}  // namespace
}  // namespace engine::test
