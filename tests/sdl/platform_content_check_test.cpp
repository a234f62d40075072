// The content check: all content loads, every problem of every kind of file is named (the mistakes
// that would stop the game among them, line by line), and the program's --check answers with its
// exit code.
#include "platform/sdl/content_check.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "platform/host/engine_host.h"
#include "platform_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Passed to each content check here as the default font, save in the test that names a font file
// that is not there.
const std::string kFont = VETRIK_DEFAULT_FONT;

// A PNG whose header is whole (its size reads) but whose pixels are cut off.
std::string cut_png(const test::TempDir& dir) {
  // 16 x 16 is a legal picture size, so what is wrong with the file is the missing pixels and not
  // its dimensions.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0xff00ff00u);
  // The whole picture is written beside the content folder "c", not in it, so the check neither
  // counts it nor reports it.
  const fs::path whole = dir / "whole.png";
  IMG_SavePNG(s, whole.c_str());
  SDL_FreeSurface(s);
  // The signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, checksum 4),
  // 33 in all. Keeping 40 leaves 7 bytes of the next chunk, not even its length and type.
  return test::read_text(whole).substr(0, 40);
}

// A label of the kind the game makes: a component derived from Text, with its fields.
class Headline : public Text {
 public:
  // Naming Text as the base is what lets a scene write _text and _fontSize on a Headline. The
  // class adds no field of its own.
  static void reflect(TypeBuilder<Headline>& t) { t.base<Text>(); }
};

// One change to a copy of the counter fixture: `from` replaced by `to` in a file, or (from empty) the
// whole file written as `to`.
struct Edit {
  // Relative to the content folder, with forward slashes. A file that is not in the fixture may be
  // named when the whole text is given.
  std::string file;
  std::string from;
  std::string to;
};

// One row of the table: the edits are made in order on a fresh copy of the fixture, and problems
// is the complete report expected, in order. Lines and columns count from 1 and point at the
// offending value: in "scenes: []" the list opens after 8 characters, hence 1:9. An edit that
// moves text on its line moves the column with it, and a line added to the fixture above a mistake
// shifts the expected numbers.
struct Mistake {
  const char* name;
  std::vector<Edit> edits;
  std::vector<std::string> problems;
};

// googletest prints a parameter through this operator, so a failing row shows its name instead of
// a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const Mistake& m) { return os << m.name; }

const std::string kTitle = "- Text: {_text: \"Счётчик\", _fontSize: 80,";
// The length 4 has to be given: the literal begins with a zero byte, and without a length the
// string would end there and come out empty.
const std::string kJunkFont = std::string("\0\1\0\0", 4) + "then nothing a font library can read";
// The tail of a message that begins with the size, hence the leading space. The two limits are
// tried apart: 30000 x 30000 breaks the limit on a side, while 16000 x 3000 keeps each side under
// 16384 but comes to 48000000 pixels, above 33554432.
const std::string kLimit = " pixels is larger than a picture may be (16384 pixels on a side, 33554432 in all)";

// Mistakes of a line or a file each, which would otherwise freeze, crash or silence the game.
const Mistake kMistakes[] = {
    {"BuildListWithoutScenes",
     {{"build.yaml", "", "scenes: []\n"}},
     {"build.yaml:1:9: the build list names no scene: the game has none to start with"}},
    {"BuildListOfFreeNumbersOnly",
     {{"build.yaml", "", "scenes: [~, ~]\n"}},
     {"build.yaml:1:9: the build list names no scene: the game has none to start with"}},
    {"BuildListWithAnEmptyEntry",
     {{"build.yaml", "scenes/second.yaml", "\"\""}},
     {"build.yaml:1:31: a scene entry cannot be empty (write ~ to keep a number free)"}},
    {"FontSizeZero",
     {{"scenes/counter.yaml", "_fontSize: 80", "_fontSize: 0"}},
     {"scenes/counter.yaml:17:49: /Canvas/Title [Text]._fontSize: must be within 1..1080, got 0"}},
    {"NegativeFontSizeOfALabelDerivedFromText",
     {{"scenes/counter.yaml", kTitle, "- Headline: {_text: \"Счётчик\", _fontSize: -3,"}},
     {"scenes/counter.yaml:17:53: /Canvas/Title [Headline]._fontSize: must be within 1..1080, got -3"}},
    {"RectSizeBeyondAnyPicture",
     {{"scenes/counter.yaml", "size: [1200, 120]", "size: [3e38, 120]"}},
     {"scenes/counter.yaml:15:22: /Canvas/Title: rect size: must be within -1000000..1000000, got 3E+38"}},
    {"PositionBeyondAnyPicture",
     {{"scenes/counter.yaml", "position: [0, 420]", "position: [0, -2e6]"}},
     {"scenes/counter.yaml:14:19: /Canvas/Title: position: must be within -1000000..1000000, got -2000000"}},
    {"ScaleBeyondAnyPicture",
     {{"scenes/counter.yaml", "position: [0, 420]", "position: [0, 420]\n        scale: [1, 1e5]"}},
     {"scenes/counter.yaml:15:16: /Canvas/Title: scale: must be within -10000..10000, got 100000"}},
    {"CameraTooSmallToShowAnything",
     {{"scenes/counter.yaml", "- Camera:", "- Camera: {_orthographicSize: 0.001}"}},
     {"scenes/counter.yaml:7:37: /MainCamera [Camera]._orthographicSize: must be within 1..1000000, got 0.001"}},
    {"LinePointBeyondAnyPicture",
     {{"scenes/counter.yaml", "- Camera:", "- Camera:\n      - LineRenderer: {_positions: [[0, 0], [5e7, 0]]}"}},
     {"scenes/counter.yaml:8:45: /MainCamera [LineRenderer]._positions[1]: must be within -1000000..1000000, "
      "got 50000000"}},
    {"ClipMovingBeyondAnyPicture",
     {{"clips/far.yaml", "", "clip: Far\ncurves:\n  - property: scale.y\n    keys: [[0, 1], [1, 2e4]]\n"}},
     {"clips/far.yaml:4:24: key value: must be within -10000..10000, got 20000"}},
    {"FontOfJunkNamedByALabel",
     {{"fonts/junk.ttf", "", kJunkFont},
      {"scenes/counter.yaml", "_fontSize: 80,", "_fontSize: 80, _font: fonts/junk.ttf,"}},
     {"scenes/counter.yaml:17:60: /Canvas/Title [Text]._font: font 'fonts/junk.ttf' cannot be opened: Couldn't load "
      "font file",
      "fonts/junk.ttf: font 'fonts/junk.ttf' cannot be opened: Couldn't load font file"}},
    {"PictureOfAbsurdSizeNamedByAScene",
     {{"pictures/button.svg", "width=\"300\" height=\"200\"", "width=\"30000\" height=\"30000\""}},
     {"scenes/counter.yaml:22:30: /Canvas/PlusButton [Image]._sprite: picture 'pictures/button.svg': 30000 x 30000" +
          kLimit,
      "pictures/button.svg: 30000 x 30000" + kLimit}},
    {"PictureOfTooManyPixelsInAll",
     {{"pictures/wide.svg", "", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16000\" height=\"3000\"/>\n"}},
     {"pictures/wide.svg: 16000 x 3000" + kLimit}},
};

// Runs one test for each row of kMistakes, all of them sharing the types registered once below.
class ContentMistakes : public ::testing::TestWithParam<Mistake> {
 protected:
  // Runs once before the first row. Headline has to be registered under the name the scene writes,
  // or its row would meet an unknown component instead of a bad font size.
  static void SetUpTestSuite() {
    register_engine_types();
    TypeRegistry::global().add<Headline>("Headline");
  }
};

TEST_P(ContentMistakes, AreNamedByTheCheck) {
  const Mistake& m = GetParam();
  test::TempDir dir("mistake");
  // The edits go to a copy, since other tests read the same fixture and expect it without
  // problems.
  fs::copy(test::counter_content(), dir / "c", fs::copy_options::recursive);
  for (const Edit& e : m.edits) {
    // With no text to look for, this is the whole new file. Otherwise it is replaced below by the
    // edited text of the present one.
    std::string text = e.to;
    if (!e.from.empty()) {
      // Read anew for each edit, so a second edit of the same file would build on the first.
      text = test::read_text(dir / "c" / e.file);
      const auto at = text.find(e.from);
      // Stops the row when the fixture no longer holds the text. Going on would pass npos to
      // replace, which throws. Only the first occurrence is changed, so the text must be specific
      // enough to hit the intended object first.
      ASSERT_NE(at, std::string::npos) << e.from << " in " << e.file;
      text.replace(at, e.from.size(), e.to);
    }
    dir.write("c/" + e.file, text);
  }
  const ContentReport r = check_content(dir / "c", kFont);
  // The lists must be equal, order included, so a mistake that shows in two places needs both
  // lines: the junk font is reported by the label that names it and again as a font file.
  EXPECT_EQ(r.problems, m.problems);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, ContentMistakes, ::testing::ValuesIn(kMistakes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PlatformContentCheck, GoodContentHasNoProblems) {
  const ContentReport r = check_content(test::counter_content(), kFont);
  EXPECT_TRUE(r.ok()) << testing::PrintToString(r.problems);
  // These counts are the fixture's own: a file added to it changes them and the summary below.
  EXPECT_EQ(r.scenes, 2);
  EXPECT_EQ(r.clips, 4);
  EXPECT_EQ(r.animators, 1);
  EXPECT_EQ(r.pictures, 1);
  // Kinds with no files are still listed, and a count of one takes the singular, as in "1
  // animator".
  EXPECT_EQ(r.summary(), "2 scenes, 0 prefabs, 4 clips, 1 animator, 1 picture, 0 sounds, 0 fonts: no problems");
}

TEST(PlatformContentCheck, EveryProblemOfEveryKindOfFileIsNamed) {
  test::TempDir dir("check");
  // The second scene is listed but never written, to show that a missing file of the build list is
  // reported.
  dir.write("c/build.yaml", "scenes: [scenes/menu.yaml, scenes/listed_only.yaml]\n");
  // Two mistakes in one scene, a missing picture and an unknown component. Both are expected
  // below, so the check must not stop at the first.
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
  // The sound picture among the bad ones: it is counted, but must appear in no problem.
  dir.write("c/pictures/good.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>\n");
  dir.write("c/pictures/tiny.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0.2\" height=\"8\"/>\n");
  dir.write("c/pictures/cut.png", cut_png(dir));
  dir.write("c/pictures/notes.txt", "not a picture: not checked\n");
  dir.write("c/sounds/beep.wav", "not a wave file");
  dir.write("c/fonts/title.ttf", "not a font");

  const ContentReport r = check_content(dir / "c", kFont);
  const std::string all = testing::PrintToString(r.problems);
  // The menu, the broken scene that is not listed, and the listed scene that does not exist: it
  // counts too.
  EXPECT_EQ(r.scenes, 3);
  EXPECT_EQ(r.prefabs, 1);
  // The two SVG files and the cut PNG; notes.txt is not counted.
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
    // File and word must stand in the same problem line, or one mistake could cover for another.
    // For a pair with an empty word the file alone decides, as an empty string is found in any
    // line.
    for (const std::string& p : r.problems) found = found || (p.find(file) != std::string::npos && p.find(word) != std::string::npos);
    EXPECT_TRUE(found) << file << " " << word << " in " << all;
  }
  for (const std::string& p : r.problems) {
    EXPECT_EQ(p.find("good.svg"), std::string::npos) << p;
    EXPECT_EQ(p.find("notes.txt"), std::string::npos) << p;
  }
  // Rasterized side by side, the pictures are still said in file order, between the animators and the sounds.
  const auto line_of = [&](const std::string& part) {
    // Gives the index of the first problem holding the part, or the size of the list if there is
    // none. The order checks below therefore lean on the loop above, which has shown that each of
    // these files is reported.
    return std::find_if(r.problems.begin(), r.problems.end(),
                        [&](const std::string& p) { return p.find(part) != std::string::npos; }) -
           r.problems.begin();
  };
  EXPECT_LT(line_of("animators/door.yaml"), line_of("pictures/cut.png")) << all;
  EXPECT_LT(line_of("pictures/cut.png"), line_of("pictures/tiny.svg")) << all;
  EXPECT_LT(line_of("pictures/tiny.svg"), line_of("sounds/beep.wav")) << all;
}

// A file far larger than any of its kind (sparse here, so the test writes nothing) is refused by
// its size, with the limit named, before anything reads it whole.
TEST(PlatformContentCheck, FilesLargerThanTheirKindMayBeAreRefusedNamingTheLimit) {
  test::TempDir dir("huge");
  fs::copy(test::counter_content(), dir / "c", fs::copy_options::recursive);
  const struct {
    std::string file;
    std::uintmax_t bytes;
    std::string problem;
  } cases[] = {
      {"scenes/huge.yaml", 8u << 20, "scenes/huge.yaml: larger than the limit of 8 MiB (8388608 bytes)"},
      {"pictures/huge.svg", 64u << 20,
       "pictures/huge.svg: larger than the limit of 64 MiB (67108864 bytes)"},
      {"pictures/huge.png", 64u << 20,
       "pictures/huge.png: larger than the limit of 64 MiB (67108864 bytes)"},
      {"sounds/huge.wav", 128u << 20,
       "sounds/huge.wav: larger than the limit of 128 MiB (134217728 bytes)"},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    dir.write("c/" + c.file, "");
    // One byte over the limit, the smallest size that must be refused: 8388609 for a scene.
    // resize_file needs an existing file, so an empty one is written first.
    fs::resize_file(dir / "c" / c.file, c.bytes + 1);
    expected.push_back(c.problem);
  }
  const ContentReport r = check_content(dir / "c", kFont);
  std::vector<std::string> problems = r.problems;
  // Both lists are sorted because the cases are not in the order of the report. The comparison
  // still demands one line for each file and nothing about the rest of the fixture.
  std::sort(problems.begin(), problems.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(problems, expected);
}

// The palette is no asset of its own: the scenes and prefabs that are loaded report it.
// Every load meets the broken palette; it is named once all the same.
TEST(PlatformContentCheck, APaletteThatCannotBeReadIsReportedOnce) {
  test::TempDir dir("check-palette");
  dir.write("c/build.yaml", "scenes: [scenes/a.yaml, scenes/b.yaml]\n");
  dir.write("c/scenes/a.yaml", "objects:\n  - name: A\n    components: [{Image: {_color: ink}}]\n");
  dir.write("c/scenes/b.yaml", "objects:\n  - name: B\n    components: [{Image: {_color: ink}}]\n");
  dir.write("c/palette.yaml", "ink: \"#2B3A55\n");
  const ContentReport r = check_content(dir / "c", kFont);
  // The palette's own error comes once and first, then each scene names the colour it could not
  // look up, at the place where it is used.
  EXPECT_EQ(r.problems,
            (std::vector<std::string>{
                "palette.yaml:2:1: found unexpected end of stream (while scanning a quoted scalar at line 1, column 6)",
                "scenes/a.yaml:3:35: /A [Image]._color: 'ink' is not in the palette (palette.yaml cannot be read)",
                "scenes/b.yaml:3:35: /B [Image]._color: 'ink' is not in the palette (palette.yaml cannot be read)"}));
}

TEST(PlatformContentCheck, AMissingFolderOrFontIsAProblem) {
  test::TempDir dir("check-missing");
  const ContentReport none = check_content(dir / "nowhere", kFont);
  // A missing folder gives this one line, with no further complaints about what would have been in
  // it. It is an ASSERT because the next line reads element 0.
  ASSERT_EQ(none.problems.size(), 1u);
  EXPECT_NE(none.problems[0].find("the content folder does not exist"), std::string::npos);

  // The content is the good fixture, so the font is the only thing left to report. The message
  // must also name the option that sets it.
  const ContentReport font = check_content(test::counter_content(), (dir / "none.ttf").string());
  ASSERT_EQ(font.problems.size(), 1u);
  EXPECT_NE(font.problems[0].find("none.ttf: the default font"), std::string::npos) << font.problems[0];
  EXPECT_NE(font.problems[0].find("--font"), std::string::npos);
}

TEST(PlatformContentCheck, TheProgramsCheckExitsNonZeroOnAnyProblem) {
  // Runs the program itself, so the exit code and the two output streams are tested along with the
  // check.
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
  // Reads the content from the source tree. On failure the program's error output, which names the
  // problems, becomes the test's message.
  const auto run = test::run_program({"--check", "--content", VETRIK_SOURCE_DIR "/content"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("no problems"), std::string::npos) << run.out;
}

// The game's own checks run too: a level whose canvas lacks its panels is reported by name.
TEST(PlatformContentCheck, ALevelMissingWhatTheGameLooksUpIsReported) {
  test::TempDir dir("check-contract");
  dir.write("c/build.yaml", "scenes: [scenes/level.yaml]\n");
  // The YAML is well formed and the component is known, so only a check of what the canvas must
  // contain can find fault: it has no children at all.
  dir.write("c/scenes/level.yaml",
            "objects:\n"
            "  - name: LevelMainCanvas\n"
            "    components:\n"
            "      - LevelCanvasController: {_indexLevel: 1}\n");
  const auto run = test::run_program({"--check", "--content", (dir / "c").string()});
  EXPECT_EQ(run.exit_code, 1);
  // Searched for rather than compared whole, so other problems of so bare a level may stand beside
  // it.
  EXPECT_NE(run.err.find("scenes/level.yaml: /LevelMainCanvas [LevelCanvasController]: needs a child \"OshibkiPanel\""),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace engine
