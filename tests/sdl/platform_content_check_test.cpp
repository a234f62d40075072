// The content check: all content loads, every problem of every kind of file is named, and the
// program's --check answers with its exit code.
#include "platform/sdl/content_check.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::string kFont = VETRIK_DEFAULT_FONT;

// A PNG whose header is whole (its size reads) but whose pixels are cut off.
std::string cut_png(const test::TempDir& dir) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0xff00ff00u);
  const fs::path whole = dir / "whole.png";
  IMG_SavePNG(s, whole.c_str());
  SDL_FreeSurface(s);
  return test::read_text(whole).substr(0, 40);
}

TEST(PlatformContentCheck, GoodContentHasNoProblems) {
  const ContentReport r = check_content(test::counter_content(), kFont);
  EXPECT_TRUE(r.ok()) << testing::PrintToString(r.problems);
  EXPECT_EQ(r.scenes, 2);
  EXPECT_EQ(r.clips, 4);
  EXPECT_EQ(r.animators, 1);
  EXPECT_EQ(r.pictures, 1);
  EXPECT_EQ(r.summary(), "2 scenes, 0 prefabs, 4 clips, 1 animator, 1 picture, 0 sounds, 0 fonts: no problems");
}

TEST(PlatformContentCheck, EveryProblemOfEveryKindOfFileIsNamed) {
  test::TempDir dir("check");
  dir.write("c/build.yaml", "scenes: [scenes/menu.yaml, scenes/listed_only.yaml]\n");
  dir.write("c/scenes/menu.yaml",
            "objects:\n"
            "  - name: Logo\n"
            "    components:\n"
            "      - Image: {_sprite: pictures/missing.svg}\n"
            "      - Sparkle:\n");
  dir.write("c/scenes/levels/broken.yaml", "objects: [\n");  // not in the build list: checked all the same
  dir.write("c/prefabs/card.yaml", "object:\n  name: Card\n  components:\n    - Image: {_colour: [1, 1, 1, 1]}\n");
  dir.write("c/clips/wobble.yaml", "clip: Wobble\ncurves:\n  - property: wobble\n    keys: [[0, 1]]\n");
  dir.write("c/animators/door.yaml", "states:\n  - {name: Open}\n");
  dir.write("c/pictures/good.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>\n");
  dir.write("c/pictures/tiny.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0.2\" height=\"8\"/>\n");
  dir.write("c/pictures/cut.png", cut_png(dir));
  dir.write("c/pictures/notes.txt", "not a picture: not checked\n");
  dir.write("c/sounds/beep.wav", "not a wave file");
  dir.write("c/fonts/title.ttf", "not a font");

  const ContentReport r = check_content(dir / "c", kFont);
  const std::string all = testing::PrintToString(r.problems);
  EXPECT_EQ(r.scenes, 3);
  EXPECT_EQ(r.prefabs, 1);
  EXPECT_EQ(r.pictures, 3);
  EXPECT_EQ(r.sounds, 1);
  EXPECT_EQ(r.fonts, 1);
  // One line at least for each of these, naming the file.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"scenes/menu.yaml:", "pictures/missing.svg"},
      {"scenes/menu.yaml:", "Sparkle"},
      {"scenes/listed_only.yaml", ""},
      {"scenes/levels/broken.yaml", ""},
      {"prefabs/card.yaml:", "_colour"},
      {"clips/wobble.yaml:", "wobble"},
      {"animators/door.yaml:", "default"},
      {"pictures/tiny.svg", ""},
      {"pictures/cut.png: the picture cannot be rasterized", ""},
      {"sounds/beep.wav", ""},
      {"fonts/title.ttf", ""},
  };
  for (const auto& [file, word] : expected) {
    bool found = false;
    for (const std::string& p : r.problems) found = found || (p.find(file) != std::string::npos && p.find(word) != std::string::npos);
    EXPECT_TRUE(found) << file << " " << word << " in " << all;
  }
  for (const std::string& p : r.problems) {
    EXPECT_EQ(p.find("good.svg"), std::string::npos) << p;
    EXPECT_EQ(p.find("notes.txt"), std::string::npos) << p;
  }
}

TEST(PlatformContentCheck, AMissingFolderOrFontIsAProblem) {
  test::TempDir dir("check-missing");
  const ContentReport none = check_content(dir / "nowhere", kFont);
  ASSERT_EQ(none.problems.size(), 1u);
  EXPECT_NE(none.problems[0].find("the content folder does not exist"), std::string::npos);

  const ContentReport font = check_content(test::counter_content(), (dir / "none.ttf").string());
  ASSERT_EQ(font.problems.size(), 1u);
  EXPECT_NE(font.problems[0].find("none.ttf: the default font"), std::string::npos) << font.problems[0];
  EXPECT_NE(font.problems[0].find("--font"), std::string::npos);
}

TEST(PlatformContentCheck, TheProgramsCheckExitsNonZeroOnAnyProblem) {
  const auto good = test::run_program({"--check", "--content", test::counter_content().string()});
  EXPECT_EQ(good.exit_code, 0) << good.err;
  EXPECT_NE(good.out.find("no problems"), std::string::npos) << good.out;

  test::TempDir dir("check-program");
  dir.write("c/build.yaml", "scenes: [scenes/a.yaml]\n");
  dir.write("c/scenes/a.yaml", "objects:\n  - name: A\n    components:\n      - Nope:\n");
  const auto bad = test::run_program({"--check", "--content", (dir / "c").string()});
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_NE(bad.err.find("scenes/a.yaml:4:"), std::string::npos) << bad.err;
  EXPECT_NE(bad.out.find("1 problem"), std::string::npos) << bad.out;
}


// Every scene, prefab, clip, picture, sound and font the game ships loads, and every scene has the
// objects, children, components and clips the game's code looks up.
TEST(PlatformContentCheck, TheGamesOwnContentPassesTheCheck) {
  const auto run = test::run_program({"--check", "--content", VETRIK_SOURCE_DIR "/content"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("no problems"), std::string::npos) << run.out;
}

// The game's own checks run too: a level whose canvas lacks its panels is reported by name.
TEST(PlatformContentCheck, ALevelMissingWhatTheGameLooksUpIsReported) {
  test::TempDir dir("check-contract");
  dir.write("c/build.yaml", "scenes: [scenes/level.yaml]\n");
  dir.write("c/scenes/level.yaml",
            "objects:\n"
            "  - name: LevelMainCanvas\n"
            "    components:\n"
            "      - LevelCanvasController: {_indexLevel: 1}\n");
  const auto run = test::run_program({"--check", "--content", (dir / "c").string()});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("scenes/level.yaml: /LevelMainCanvas [LevelCanvasController]: needs a child \"OshibkiPanel\""),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace engine
