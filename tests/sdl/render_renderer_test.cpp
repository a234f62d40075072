// SdlRenderer on hand-made draw lists in a 960 x 540 offscreen window (half the design size, so
// every mapping is a real scale): where things land, colours and blending, pictures turned and
// mirrored, clipping, meshes, text size, and what happens with files that cannot be drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/data/asset_store.h"
#include "engine/io/crc32.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_loader.h"
#include "platform/fonts/ttf_font_metrics.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/sdl/render_test_support.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kGas = 0x1E88E5;
constexpr std::uint32_t kWarning = 0xFFCA28;
constexpr std::uint32_t kSnow = 0xF4FAFF;

const fs::path kGallery = fs::path(VETRIK_TEST_DATA) / "sdl" / "gallery";
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};

// The canvas, content and renderer of a test, with helpers that add draw items.
class RendererFixture {
 protected:
  // Skips or fails the test (see require_canvas) when the canvas cannot be made.
  void start(Backend backend) {
    canvas_ = std::make_unique<OffscreenCanvas>(960, 540, backend);
    require_canvas(*canvas_, backend);
    if (!canvas_->ok()) return;
    add_picture_loader(assets_);
    renderer_ = std::make_unique<SdlRenderer>(canvas_->renderer(), assets_, fonts_);
  }

  DrawItem& add(DrawKind kind, Color color) {
    DrawKey key;
    key.preorder = next_++;
    DrawItem& item = list_.add(kind, key, color, DrawState{});
    item.lines.clear();  // the tests push their own lines
    return item;
  }
  // A quad over an axis-aligned world rect.
  DrawItem& quad(Rect r, Color color, AssetRef<Sprite> sprite = nullptr) {
    DrawItem& item = add(DrawKind::Quad, color);
    item.sprite = std::move(sprite);
    item.corners[0] = {r.x, r.y};
    item.corners[1] = {r.x + r.w, r.y};
    item.corners[2] = {r.x + r.w, r.y + r.h};
    item.corners[3] = {r.x, r.y + r.h};
    return item;
  }
  // A picture of its own size centred on the origin of a transform, as a sprite renderer places it.
  DrawItem& picture(const Mat2x3& m, const AssetRef<Sprite>& sprite, Color color = kWhite) {
    DrawItem& item = add(DrawKind::Quad, color);
    item.sprite = sprite;
    const Vec2 h = sprite->size() / 2;
    item.corners[0] = m.apply({-h.x, -h.y});
    item.corners[1] = m.apply({h.x, -h.y});
    item.corners[2] = m.apply({h.x, h.y});
    item.corners[3] = m.apply({-h.x, h.y});
    return item;
  }
  AssetRef<Sprite> sprite(const std::string& path) {
    auto s = assets_.get<Sprite>(path);
    EXPECT_TRUE(s) << path;
    return s;
  }
  Frame draw(const Camera* camera = nullptr) {
    renderer_->render(list_, camera);
    return Frame(canvas_->renderer());
  }

  // Declared first, destroyed last: the renderer's textures go before the SDL renderer.
  std::unique_ptr<OffscreenCanvas> canvas_;
  AssetStore assets_{kGallery};
  TtfFontMetrics fonts_{VETRIK_DEFAULT_FONT};
  std::unique_ptr<SdlRenderer> renderer_;
  DrawList list_;
  std::uint32_t next_ = 0;
};

// With each backend.
class RendererTest : public RendererFixture, public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override { start(GetParam()); }
};

TEST_P(RendererTest, QuadCoversTheRectTheCameraMapsItTo) {
  struct View {
    const char* name;
    bool camera;
    Vec2 centre;
    float size;
  };
  Engine engine;
  SceneObject& holder = engine.scenes().create_scene("views").create_object("Camera");
  Camera& camera = holder.add_component<Camera>();
  for (const View v : {View{"no camera", false, {}, 540}, View{"moved camera", true, {200, -100}, 540},
                       View{"zoomed in", true, {50, 50}, 270}, View{"zoomed out", true, {0, 0}, 1080}}) {
    holder.set_local_position(v.centre);
    camera.set_orthographic_size(v.size);
    list_.clear();
    quad({-100, -50, 200, 100}, kRed);
    const Frame f = draw(v.camera ? &camera : nullptr);
    const Vec2 a = Camera::map_world_to_screen(v.centre, v.size, {-100, 50}, f.size());
    const Vec2 b = Camera::map_world_to_screen(v.centre, v.size, {100, -50}, f.size());
    const int mx = static_cast<int>((a.x + b.x) / 2), my = static_cast<int>((a.y + b.y) / 2);
    const int x0 = static_cast<int>(a.x), x1 = static_cast<int>(b.x), y0 = static_cast<int>(a.y),
              y1 = static_cast<int>(b.y);
    EXPECT_TRUE(color_near(f.at(x0 + 2, my), 0xFF0000)) << v.name;
    EXPECT_TRUE(color_near(f.at(x1 - 2, my), 0xFF0000)) << v.name;
    EXPECT_TRUE(color_near(f.at(mx, y0 + 2), 0xFF0000)) << v.name;
    EXPECT_TRUE(color_near(f.at(mx, y1 - 2), 0xFF0000)) << v.name;
    EXPECT_EQ(f.at(x0 - 2, my), 0u) << v.name;
    EXPECT_EQ(f.at(x1 + 2, my), 0u) << v.name;
    EXPECT_EQ(f.at(mx, y0 - 2), 0u) << v.name;
    EXPECT_EQ(f.at(mx, y1 + 2), 0u) << v.name;
  }
}

TEST_P(RendererTest, ColoursBlendByTheirAlpha) {
  quad({-960, -540, 1920, 1080}, kBlue);
  quad({-400, -100, 300, 200}, Color{1, 0, 0, 0.5f});
  quad({100, -100, 300, 200}, Color{1, 0, 0, 0});
  quad({-50, 200, 100, 100}, Color{0.2f, 0.4f, 0.6f, 1});
  const Frame f = draw();
  EXPECT_TRUE(color_near(f.at_world({-250, 0}), blend(0xFF0000, 0x0000FF, 0.5f), 2));
  EXPECT_TRUE(color_near(f.at_world({250, 0}), 0x0000FF)) << "a fully transparent quad shows nothing";
  EXPECT_TRUE(color_near(f.at_world({0, 250}), 0x336699, 1));
}

TEST_P(RendererTest, PictureColoursAreMultipliedByTheItemsColour) {
  const auto panel = sprite("pictures/panel.svg");
  ASSERT_TRUE(panel);
  const std::uint32_t tinted = static_cast<std::uint32_t>(red(kSnow)) << 16 |
                               static_cast<std::uint32_t>(green(kSnow) / 2) << 8 |
                               static_cast<std::uint32_t>(blue(kSnow) / 4);
  // Upright, turned and skewed pictures take different ways to the screen; a tint on one must not
  // stay on the texture for the next, untinted one.
  const Mat2x3 skew{1, 0, 0.3f, 1, 0, 0};
  for (const Mat2x3& pose : {Mat2x3{}, Mat2x3::trs({}, 30, {1, 1}), skew}) {
    list_.clear();
    const Mat2x3 small = Mat2x3::trs({}, 0, {0.4f, 0.4f});
    picture(Mat2x3::trs({-300, 150}, 0, {1, 1}) * pose * small, panel, Color{1, 0.5f, 0.25f, 1});
    picture(Mat2x3::trs({300, 150}, 0, {1, 1}) * pose * small, panel);
    picture(Mat2x3::trs({0, -150}, 0, {1, 1}) * pose * small, panel, Color{1, 1, 1, 0.5f});
    const Frame f = draw();
    EXPECT_TRUE(color_near(f.at_world({-300, 150}), tinted)) << hex(f.at_world({-300, 150}));
    EXPECT_TRUE(color_near(f.at_world({300, 150}), kSnow)) << hex(f.at_world({300, 150}));
    EXPECT_TRUE(color_near(f.at_world({0, -150}), blend(kSnow, 0, 0.5f))) << hex(f.at_world({0, -150}));
  }
}

// Pictures of one colour are filled rather than drawn from textures, with the very pixels the
// textures gave: each next to a file of the same pixels that is rasterized as usual.
class OneColourTest : public RendererFixture, public ::testing::Test {
 protected:
  void SetUp() override { start(Backend::Software); }
};

TEST_F(OneColourTest, FilledWithThePixelsItsTextureWouldGive) {
  struct Pair {
    const char* one_colour;
    const char* rasterized;
  };
  const Mat2x3 skew{1, 0, 0.3f, 1, 0, 0};
  const Mat2x3 poses[] = {Mat2x3::trs({10.3f, -7.6f}, 0, {7.1f, 4.4f}), Mat2x3::trs({}, 30, {3, 3}),
                          Mat2x3::trs({}, 90, {2.5f, 5}), Mat2x3::trs({}, 20, {3, 3}) * skew,
                          Mat2x3::trs({}, 0, {40, 30})};
  const Color tints[] = {kWhite, Color{1, 0.5f, 0.25f, 0.6f}};
  for (const Pair p : {Pair{"pictures/veil.svg", "pictures/veil_grouped.svg"},
                       Pair{"pictures/plain.png", "pictures/plain_grouped.svg"}}) {
    const auto one = sprite(p.one_colour), drawn = sprite(p.rasterized);
    ASSERT_TRUE(one && drawn);
    for (const Mat2x3& pose : poses)
      for (const Color& tint : tints) {
        auto frame_of = [&](const AssetRef<Sprite>& s) {
          list_.clear();
          quad({-200, -100, 400, 200}, kRed);
          picture(pose, s, tint);
          return draw();
        };
        const Frame a = frame_of(one), b = frame_of(drawn);
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
          for (int x = 0; x < a.width(); ++x) differ += a.at(x, y) != b.at(x, y);
        EXPECT_EQ(differ, 0) << p.one_colour << " at " << pose.a << ", " << pose.b << "; alpha " << tint.a;
      }
    EXPECT_TRUE(renderer_->pictures().one_colour(*one)) << p.one_colour;
    EXPECT_FALSE(renderer_->pictures().one_colour(*drawn)) << p.rasterized;
  }
  // The SVG was only ever rasterized a few pixels across to learn its colour.
  DrawProblems problems;
  TextureCache alone(canvas_->renderer(), assets_, problems);
  EXPECT_NE(alone.one_colour(*sprite("pictures/veil.svg")), nullptr);
  EXPECT_EQ(alone.decodes(), 1);
  EXPECT_EQ(alone.bytes(), 0u);
  EXPECT_TRUE(renderer_->problems().empty());
}

TEST_P(RendererTest, PicturesFollowTheirCornersThroughTurnsAndMirrors) {
  const auto tank = sprite("pictures/gas_tank.svg");
  ASSERT_TRUE(tank);
  // In the tank's own units from its centre (y up): its valve sticks out on the upper right.
  const Vec2 valve{65, 84}, body{0, 20}, no_valve{-65, 84};
  struct Pose {
    float degrees;
    Vec2 scale;
    float skew = 0;  // a turned child of a stretched parent: the quad is no longer a rectangle
  };
  for (const Pose p : {Pose{0, {1, 1}}, Pose{90, {1, 1}}, Pose{180, {1, 1}}, Pose{270, {1, 1}}, Pose{30, {1, 1}},
                       Pose{-135, {1, 1}}, Pose{0, {-1, 1}}, Pose{0, {1, -1}}, Pose{90, {-1, 1}},
                       Pose{200, {-0.8f, 1.2f}}, Pose{0, {1.5f, 0.75f}}, Pose{20, {1, 1}, 0.4f}}) {
    list_.clear();
    const Mat2x3 m = Mat2x3::trs({-100, 40}, p.degrees, p.scale) * Mat2x3{1, 0, p.skew, 1, 0, 0};
    picture(m, tank);
    const Frame f = draw();
    const std::string pose = std::to_string(p.degrees) + " degrees, scale " + std::to_string(p.scale.x) + " x " +
                             std::to_string(p.scale.y) + ", skew " + std::to_string(p.skew);
    EXPECT_TRUE(color_near(f.at_world(m.apply(valve)), kWarning)) << pose;
    EXPECT_TRUE(color_near(f.at_world(m.apply(body)), kGas)) << pose;
    EXPECT_EQ(f.at_world(m.apply(no_valve)), 0u) << pose;
  }
}

TEST_P(RendererTest, ARegionMapsOnlyItsPixelsOntoTheQuad) {
  const auto tiles = sprite("pictures/tiles.svg");
  ASSERT_TRUE(tiles);
  // Left tile: sky blue with a snowflake; right tile: green with a flame.
  quad({-300, -100, 200, 200}, kWhite, tiles->cut({0, 0, 120, 120}));
  quad({100, -100, 200, 200}, kWhite, tiles->cut({120, 0, 120, 120}));
  const Frame f = draw();
  EXPECT_TRUE(color_near(f.at_world({-270, 60}), 0x8FD3FF));
  EXPECT_TRUE(color_near(f.at_world({-130, -60}), 0x8FD3FF));
  EXPECT_TRUE(color_near(f.at_world({130, 60}), 0x9CCC65));
  EXPECT_TRUE(color_near(f.at_world({270, -60}), 0x9CCC65));
}

TEST_P(RendererTest, ClipKeepsEachKindOfItemInsideItsWorldRect) {
  DrawItem& q = quad({-960, -540, 1920, 1080}, kRed);
  q.clipped = true;
  q.clip = {-600, -100, 200, 200};
  DrawItem& mesh = add(DrawKind::Mesh, kWhite);
  mesh.vertices = {{-200, -500}, {500, -500}, {500, 500}};
  mesh.vertex_colors = {kBlue, kBlue, kBlue};
  mesh.indices = {0, 1, 2};
  mesh.clipped = true;
  mesh.clip = {300, -100, 200, 200};
  DrawItem& hidden = quad({-100, -100, 200, 200}, kRed);
  hidden.clipped = true;
  hidden.clip = {};  // masks that do not overlap leave an empty clip
  const Frame f = draw();
  EXPECT_TRUE(color_near(f.at_world({-500, 0}), 0xFF0000));
  EXPECT_TRUE(color_near(f.at_world({-590, 90}), 0xFF0000));
  for (Vec2 outside : {Vec2{-610, 0}, Vec2{-390, 0}, Vec2{-500, 110}, Vec2{-500, -110}, Vec2{0, 0}})
    EXPECT_EQ(f.at_world(outside), 0u) << outside.x << ", " << outside.y;
  EXPECT_TRUE(color_near(f.at_world({450, 0}), 0x0000FF));
  EXPECT_EQ(f.at_world({250, 0}), 0u);
  EXPECT_EQ(f.at_world({450, 150}), 0u);
}

TEST_P(RendererTest, MeshTrianglesCarryTheirVertexColours) {
  DrawItem& mesh = add(DrawKind::Mesh, kWhite);
  mesh.vertices = {{-400, -250}, {400, -250}, {0, 350}};
  mesh.vertex_colors = {kRed, Color{0, 1, 0, 1}, kBlue};
  mesh.indices = {0, 1, 2};
  const Frame f = draw();
  const std::uint32_t near_red = f.at_world({-360, -230});
  const std::uint32_t near_green = f.at_world({360, -230});
  const std::uint32_t near_blue = f.at_world({0, 300});
  EXPECT_GT(red(near_red), 200) << hex(near_red);
  EXPECT_GT(green(near_green), 200) << hex(near_green);
  EXPECT_GT(blue(near_blue), 200) << hex(near_blue);
  const std::uint32_t centre = f.at_world({0, -50});
  for (int channel : {red(centre), green(centre), blue(centre)}) EXPECT_NEAR(channel, 85, 20) << hex(centre);
}

TEST_P(RendererTest, TextIsRenderedAtItsOnScreenSizeAtItsLineOrigins) {
  const std::string font = VETRIK_DEFAULT_FONT;
  DrawItem& text = add(DrawKind::Text, kWhite);
  text.font = font;
  text.font_size = 80;
  text.line_height = fonts_.line_height(font, 80);
  text.lines.push_back({"Газ", {-400, 200}, fonts_.measure(font, 80, "Газ")});
  text.lines.push_back({"Газ", {100, -100}, fonts_.measure(font, 80, "Газ")});
  const Frame f = draw();
  // The window shows the world at half size, so the font is drawn at 40 pixels, not scaled from 80,
  // and the line keeps the width measured at 80.
  const float width = fonts_.measure(font, 80, "Газ") / 2, height = fonts_.line_height(font, 40);
  for (const DrawTextLine& line : text.lines) {
    const Vec2 o = Camera::default_world_to_screen(line.origin, f.size());
    int x0 = f.width(), x1 = -1, y0 = f.height(), y1 = -1;
    for (int y = static_cast<int>(o.y) - 20; y < static_cast<int>(o.y + height) + 20; ++y)
      for (int x = static_cast<int>(o.x) - 20; x < static_cast<int>(o.x + width) + 20; ++x)
        if (brightness(f.at(x, y)) > 384) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    ASSERT_GE(x1, x0) << "nothing drawn at " << line.origin.x << ", " << line.origin.y;
    // The glyphs' ink lies inside the advance width, less the side bearings.
    EXPECT_LE(static_cast<float>(x1 - x0 + 1), width + 1);
    EXPECT_GE(static_cast<float>(x1 - x0 + 1), width - 8);
    EXPECT_GE(static_cast<float>(x0), o.x);
    EXPECT_GE(static_cast<float>(y0), o.y);
    EXPECT_LE(static_cast<float>(y1), o.y + height);
  }
  EXPECT_EQ(renderer_->texts().renders(), 1) << "both lines share one rendered texture";
  EXPECT_NE(renderer_->texts().line(font, 40, SDL_Color{255, 255, 255, 255}, "Газ", static_cast<int>(std::lround(width))),
            nullptr);
  EXPECT_EQ(renderer_->texts().renders(), 1) << "it was rendered at 40 pixels";
}

// Files that cannot be drawn: each is reported once, naming it, and skipped; the frame goes on.
struct BadPicture {
  const char* name;
  const char* file;      // the sprite's texture path
  const char* contents;  // written into a fresh content folder when set
};

fs::path fresh_folder() {
  static int n = 0;
  const fs::path dir = fs::temp_directory_path() / ("vetrik-render-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(n++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A PNG whose header is sound (so the asset loader accepts it) and whose image data is not.
std::string damaged_png() {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr("IHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0", 17);
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  png += be32(13) + ihdr + be32(crc32(ihdr));
  const std::string idat = "IDATnot compressed at all";
  png += be32(static_cast<std::uint32_t>(idat.size() - 4)) + idat + be32(crc32(idat));
  return png;
}

class BadPictureTest : public RendererFixture, public ::testing::TestWithParam<BadPicture> {
 protected:
  void SetUp() override { start(Backend::Software); }
};

TEST_P(BadPictureTest, IsReportedOnceByNameAndSkipped) {
  const BadPicture bad = GetParam();
  fs::path folder;
  if (bad.contents) {
    folder = fresh_folder();
    std::ofstream(folder / bad.file, std::ios::binary) << (std::string(bad.contents) == "damaged png"
                                                               ? damaged_png()
                                                               : std::string(bad.contents));
    assets_.set_content_root(folder);
  }
  quad({-300, -100, 200, 200}, kWhite, std::make_shared<Sprite>(bad.file, 4, 4));
  quad({100, -100, 200, 200}, kRed);
  Frame f = draw();
  f = draw();
  f = draw();
  EXPECT_TRUE(color_near(f.at_world({200, 0}), 0xFF0000)) << "what comes after it is drawn";
  EXPECT_EQ(f.at_world({-200, 0}), 0u);
  ASSERT_EQ(renderer_->problems().size(), 1u);
  EXPECT_NE(renderer_->problems()[0].find("'" + std::string(bad.file) + "'"), std::string::npos)
      << renderer_->problems()[0];
  EXPECT_LE(renderer_->pictures().decodes(), 1);
  if (!folder.empty()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererTest, ::testing::Values(Backend::Software, Backend::OpenGl),
                         [](const auto& backend) { return backend_name(backend.param); });

INSTANTIATE_TEST_SUITE_P(
    Files, BadPictureTest,
    ::testing::Values(BadPicture{"missing", "pictures/not_there.svg", nullptr},
                      BadPicture{"outside_the_content_folder", "../outside.svg", nullptr},
                      BadPicture{"named_nothing", "", nullptr},
                      BadPicture{"damaged_png", "broken.png", "damaged png"},
                      BadPicture{"png_that_is_text", "text.png", "just some words"}),
    [](const auto& bad) { return std::string(bad.param.name); });

TEST_P(RendererTest, ANewSceneKeepsOnlyThePicturesAndTextsItDraws) {
  const std::string font = VETRIK_DEFAULT_FONT;
  const auto tank = sprite("pictures/gas_tank.svg"), badge = sprite("pictures/badge.svg");
  ASSERT_TRUE(tank && badge);
  auto frame = [&](bool old_scene) {
    list_.clear();
    picture(Mat2x3{}, tank);
    if (!old_scene) return draw();
    picture(Mat2x3::trs({300, 0}, 0, {1, 1}), badge);
    DrawItem& text = add(DrawKind::Text, kWhite);
    text.font = font;
    text.font_size = 40;
    text.line_height = fonts_.line_height(font, 40);
    text.lines.push_back({"Газ", {-400, 200}, fonts_.measure(font, 40, "Газ")});
    return draw();
  };
  frame(true);
  EXPECT_EQ(renderer_->pictures().size(), 2u);
  EXPECT_EQ(renderer_->texts().size(), 1u);
  // The next scene draws only the tank: the rest goes once that scene has settled, whatever the
  // budget, and the tank stays.
  renderer_->scene_started();
  const int decodes = renderer_->pictures().decodes();
  for (std::uint64_t i = 0; i < TextureLru<int, std::hash<int>>::kSceneSettleFrames; ++i) frame(false);
  EXPECT_EQ(renderer_->pictures().size(), 2u) << "not before it settles";
  frame(false);
  EXPECT_EQ(renderer_->pictures().size(), 1u);
  EXPECT_EQ(renderer_->texts().size(), 0u);
  EXPECT_EQ(renderer_->pictures().decodes(), decodes);
  // Released once: drawn again later, the badge stays.
  for (std::uint64_t i = 0; i <= 2 * TextureLru<int, std::hash<int>>::kSceneSettleFrames; ++i) frame(true);
  EXPECT_EQ(renderer_->pictures().size(), 2u);
  EXPECT_EQ(renderer_->texts().size(), 1u);
}

TEST_P(RendererTest, TextInAFontThatCannotBeOpenedIsReportedOnceAndSkipped) {
  DrawItem& text = add(DrawKind::Text, kWhite);
  text.font = "/nonexistent/vetrik-font.ttf";
  text.font_size = 40;
  text.line_height = 48;
  text.lines.push_back({"Газ", {-400, 200}, 100});
  text.lines.push_back({"вода", {-400, 150}, 100});
  quad({100, -100, 200, 200}, kRed);
  draw();
  const Frame f = draw();
  EXPECT_TRUE(color_near(f.at_world({200, 0}), 0xFF0000));
  ASSERT_EQ(renderer_->problems().size(), 1u);
  EXPECT_NE(renderer_->problems()[0].find("/nonexistent/vetrik-font.ttf"), std::string::npos)
      << renderer_->problems()[0];
}

// Whatever a scene holds reaches drawing as floats: sizes, clips and text far beyond any picture, and
// corners that are not finite. What can show is drawn, cut to the screen; the rest is left out, and
// nothing overflows an int on the way (the sanitizer build checks that).
TEST_P(RendererTest, NumbersBeyondAnyPictureAreCutToTheScreenOrLeftOut) {
  constexpr float kHuge = 3e38f;
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // A turned quad around the whole screen (its pixels are checked where our compositor draws).
  DrawItem& turned = add(DrawKind::Quad, kWhite);
  const Mat2x3 spin = Mat2x3::trs({}, 30, {1e30f, 1e30f});
  const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) turned.corners[i] = spin.apply(corners[i]);
  DrawItem& mesh = add(DrawKind::Mesh, kRed);
  mesh.vertices = {{-kHuge, -kHuge}, {nan, kHuge}, {kHuge, 0}};
  mesh.indices = {0, 1, 2};
  quad({-kHuge, -kHuge, kHuge, kHuge}, kBlue);  // the lower left quarter of the screen, and far beyond
  DrawItem& unbounded_clip = quad({100, 100, 200, 200}, kRed);
  unbounded_clip.clipped = true;
  unbounded_clip.clip = {-inf, nan, inf, inf};
  quad({inf, 0, 10, 10}, kRed);
  quad({nan, nan, 10, 10}, kRed);
  DrawItem& far_clip = quad({-960, -540, 1920, 1080}, kRed);
  far_clip.clipped = true;
  far_clip.clip = {kHuge, kHuge, kHuge, kHuge};
  for (const float size : {kHuge, inf, nan, 0.0f, -40.0f}) {
    DrawItem& text = add(DrawKind::Text, kRed);
    text.font = VETRIK_DEFAULT_FONT;
    text.font_size = size;
    text.line_height = size;
    text.lines.push_back({"Газ", {-400, -200}, 100});
  }
  DrawItem& far_text = add(DrawKind::Text, kRed);
  far_text.font = VETRIK_DEFAULT_FONT;
  far_text.font_size = 40;
  far_text.line_height = 48;
  far_text.lines.push_back({"Газ", {kHuge, -kHuge}, kHuge});
  quad({-700, 300, 100, 100}, Color{0, 1, 0, 1});  // an ordinary item after them all

  const Frame f = draw();
  EXPECT_TRUE(color_near(f.at_world({-400, -200}), 0x0000FF));
  EXPECT_TRUE(color_near(f.at_world({-1, -1}), 0x0000FF));
  EXPECT_TRUE(color_near(f.at_world({200, 200}), 0xFF0000));
  EXPECT_TRUE(color_near(f.at_world({-650, 350}), 0x00FF00));
  if (renderer_->composites()) {
    EXPECT_TRUE(color_near(f.at_world({600, -300}), 0xFFFFFF));
    EXPECT_TRUE(color_near(f.at_world({1, 1}), 0xFFFFFF));
  }
  EXPECT_TRUE(renderer_->problems().empty()) << renderer_->problems().front();
}

TEST_P(RendererTest, ScreenshotIntoAMissingFolderFailsNamingTheFile) {
  quad({-100, -100, 200, 200}, kRed);
  draw();
  const std::string file = (fs::temp_directory_path() / "vetrik-no-such-folder" / "shot.png").string();
  std::string error;
  EXPECT_FALSE(renderer_->save_screenshot(file, error));
  EXPECT_NE(error.find(file), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
