// Registration for scene files, the font loader and the canvas scaler.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/data/asset_store.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(UiTypes, RegisteredWithTheNamesSceneFilesUse) {
  // The lookups below read the process-wide registry, so the types have to be registered before
  // any of them.
  register_ui_types();
  const TypeRegistry& r = TypeRegistry::global();
  const TypeInfo* text = r.find("Text");
  // A fatal check, because the pointer is dereferenced from here on.
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->is_a("Graphic"));
  for (const char* f : {"_color", "_sortingOrder", "_text", "_font", "_fontSize", "_lineSpacing", "_alignment",
                        "_horizontalWrap", "_verticalOverflow", "_raycastTarget"})
    EXPECT_NE(text->field(f), nullptr) << f;
  EXPECT_THAT(text->field("_alignment")->type->enum_names, ::testing::Contains("MiddleCenter"));
  EXPECT_EQ(text->field("_font")->type->asset_kind, "font");
  // Building through the registry gives a component with its defaults, here font size 40. The cast
  // to a reference throws if the registered factory makes some other type.
  auto made = text->instantiate();
  EXPECT_EQ(dynamic_cast<Text&>(*made).font_size(), 40);

  const TypeInfo* image = r.find("Image");
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->is_a("Graphic"));
  EXPECT_EQ(image->field("_sprite")->type->asset_kind, "picture");
  EXPECT_NE(r.find("Button")->field("_onClick"), nullptr);
  EXPECT_NE(r.find("ScrollView")->field("_content"), nullptr);
  EXPECT_NE(r.find("CanvasScaler")->field("_matchWidthOrHeight"), nullptr);
}

// Gives each test its own temporary directory as the store's content root, so the short names
// passed to write() and to the store mean the same file. The test name in the directory's name
// keeps the tests of this fixture apart, and TearDown deletes everything.
class FontLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vetrik_fonts_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    store.set_content_root(dir);
    add_font_loader(store);
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // store reads them. Binary mode keeps them unchanged.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string error_of(const std::string& path) {
    std::string error;
    // A load that succeeds fails the test here, naming the path. The message comes back through
    // the out parameter.
    EXPECT_EQ(store.load("font", path, error), nullptr) << path;
    return error;
  }
  fs::path dir;
  AssetStore store;
};

TEST_F(FontLoader, LoadsRealFontsThatLayoutCanMeasure) {
  VETRIK_REQUIRE_FONT(test::kPtSans);
  // The upper-case extension checks that the loader ignores case.
  fs::copy_file(test::kPtSans, dir / "body.TTF");
  const AssetRef<Font> font = store.get<Font>("body.TTF");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->path(), "body.TTF");
  TtfFontMetrics metrics;
  // A file that cannot be opened measures 0, so a positive width shows that file() leads to the
  // real font, while path() stays the name within the store.
  EXPECT_GT(metrics.measure(font->file(), 40, "Ёж"), 0);
  // The OpenType signature of CFF fonts is accepted too.
  write("title.otf", std::string("OTTO") + std::string(60, '\0'));
  // Four signature bytes and sixty zeros hold no glyphs, so loading succeeds on the signature
  // without a complete font.
  EXPECT_NE(store.get<Font>("title.otf"), nullptr);
}

TEST_F(FontLoader, RefusesWhatIsNotAFontWithAClearMessage) {
  write("notes.ttf", "just some text");
  write("short.ttf", "ab");
  // The explicit length is needed because the literal starts with a zero byte and would otherwise
  // give an empty string. The signature is a valid TrueType one, which leaves the extension as the
  // reason for refusal.
  write("web.woff", std::string("\0\1\0\0", 4) + "rest");
  EXPECT_THAT(error_of("notes.ttf"), ::testing::HasSubstr("'notes.ttf' is not a TrueType or OpenType font"));
  EXPECT_THAT(error_of("short.ttf"), ::testing::HasSubstr("'short.ttf' is too short"));
  EXPECT_THAT(error_of("web.woff"), ::testing::HasSubstr("must be a .ttf or .otf file"));
  EXPECT_THAT(error_of("missing.ttf"), ::testing::HasSubstr("missing font"));
}

TEST(CanvasScaler, BlendsWidthAndHeightRatiosLogarithmically) {
  CanvasScaler s;
  EXPECT_FLOAT_EQ(s.scale_factor({1920, 1080}), 1);
  struct Case {
    float match;
    Vec2 screen;
    float factor;
  };
  // With ratios 2 and 1, halfway between the logarithms is 2^0.5, where a plain average would give
  // 1.5. With ratios 2 and 0.5 the logarithms 1 and -1 cancel to a factor of 1, not 1.25.
  const Case cases[] = {
      {0, {3840, 1080}, 2},              // width only
      {1, {3840, 1080}, 1},              // height only
      {0.5f, {3840, 1080}, std::sqrt(2.0f)},
      {0.5f, {3840, 540}, 1},            // twice as wide, half as high
      {1, {960, 540}, 0.5f},
  };
  for (const Case& c : cases) {
    s.set_match_width_or_height(c.match);
    EXPECT_NEAR(s.scale_factor(c.screen), c.factor, 1e-5f) << c.match << " " << c.screen.x << "x" << c.screen.y;
  }
  EXPECT_FLOAT_EQ(s.scale_factor({0, 1080}), 1);  // a degenerate screen
  // Out of range, so it is clamped to 1.
  s.set_match_width_or_height(3);
  EXPECT_FLOAT_EQ(s.match_width_or_height(), 1);
  s.set_reference_resolution({960, 540});
  // Both ratios are 2 against the new reference, so the result is the same for any match value.
  EXPECT_FLOAT_EQ(s.scale_factor({1920, 1080}), 2);
}

}  // namespace
}  // namespace engine
