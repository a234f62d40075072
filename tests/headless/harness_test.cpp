// The headless harness drives the assembled engine as a player would and records what a person
// would notice.
#include "platform/headless/harness.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/scene.h"
#include "engine/io/app_services.h"
#include "engine/io/audio_source.h"
#include "engine/io/display.h"
#include "engine/io/input.h"
#include "engine/io/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a game component might do when its buttons are pressed or keys go down.
class Panel : public Component {
 public:
  int taps = 0;
  // Starts below the range that Draw asks for, so a Draw that never ran can't pass for a drawn
  // number.
  int draws = -1;
  void Tap() { ++taps; }
  // Uses the AudioSource beside it without a check, so an object whose button calls Beep must
  // carry one.
  void Beep(int index) { object().get_component<AudioSource>()->play(index); }
  void OpenHelp() { engine().service<AppServices>().open_url("https://example.org/policy/privacy.pdf"); }
  void Snap() { engine().service<Display>().screenshot("Screenshot.png"); }
  void Leave() { engine().service<AppServices>().quit(); }
  // The number is a place in the build list, counted from 0, so this asks for the second scene.
  void Next() { engine().scenes().request_load(1); }
  void Draw() { draws = engine().random().range(0, 1000); }
  // The key is looked at once per update, so a press only counts if the harness runs a frame while
  // it is fresh.
  void update() override {
    if (engine().service<Input>().key_pressed(Key::Return)) Next();
  }
  // Buttons call these methods by the names given here, so a name changed here must be changed in
  // the tests' add_call lists too.
  static void reflect(TypeBuilder<Panel>& t) {
    t.op("Tap", &Panel::Tap).op("Beep", &Panel::Beep).op("OpenHelp", &Panel::OpenHelp).op("Snap", &Panel::Snap)
        .op("Leave", &Panel::Leave).op("Next", &Panel::Next).op("Draw", &Panel::Draw);
  }
};

// A throwaway content folder, named by test and process id so that test processes running side by
// side don't share one. It lives as long as the object, so declare it before the harness that
// reads from it.
struct ContentFolder {
  fs::path root;
  explicit ContentFolder(const std::string& name) {
    root = fs::temp_directory_path() / ("vetrik-harness-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
  }
  ~ContentFolder() { fs::remove_all(root); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a harness loads it.
  void write(const std::string& path, const std::string& text) const {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
};

class HarnessTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. "TestPanel" is the name that both the scene files and
  // the button calls below use.
  static void SetUpTestSuite() { TypeRegistry::global().add<Panel>("TestPanel"); }
};

TEST_F(HarnessTest, TapsReachButtonsThroughTheScreenAndCallsAreRecorded) {
  Harness h;
  Scene& s = h.new_scene();
  SceneObject& b = s.create_object("Button");
  b.set_rect_size({200, 100});
  b.set_local_position({300, -200});
  b.add_component<Image>();
  Panel& panel = b.add_component<Panel>();
  auto& button = b.add_component<Button>();
  // One press must run all five calls. The first names its type and the others only the method, so
  // both spellings are covered; only Beep takes an argument, the 2 checked below.
  for (const char* op : {"TestPanel.Tap", "Beep", "OpenHelp", "Snap", "Leave"})
    button.add_call({&b, op, std::string(op) == "Beep" ? CallArg{2} : CallArg{}});
  b.add_component<AudioSource>().set_clip(std::make_shared<AudioClip>());
  h.step();
  EXPECT_TRUE(h.tap("/Button"));
  EXPECT_EQ(panel.taps, 1);
  // Asserted rather than expected, because the next lines index the first sound.
  ASSERT_EQ(h.sounds().size(), 1u);
  EXPECT_EQ(h.sounds()[0].source_path, "/Button");
  EXPECT_EQ(h.sounds()[0].index, 2);
  EXPECT_EQ(h.opened_urls(), std::vector<std::string>{"https://example.org/policy/privacy.pdf"});
  EXPECT_EQ(h.screenshots(), std::vector<std::string>{"Screenshot.png"});
  EXPECT_TRUE(h.quit_requested());
  // A tap beside the button does nothing.
  h.tap({300 + 150, -200});
  // The second tap was at x 450, 150 from the button's position and so beyond half its width of
  // 100: the count stays at 1.
  EXPECT_EQ(panel.taps, 1);
  EXPECT_FALSE(h.tap("/Missing"));
}

TEST_F(HarnessTest, ScenesComeFromTheBuildListAndLoadsAreRecorded) {
  ContentFolder c("build");
  // The order of the list gives the numbers: first.yaml is 0 and second.yaml is 1, the one
  // Panel::Next asks for.
  c.write("build.yaml", "scenes: [scenes/first.yaml, scenes/second.yaml]\n");
  c.write("scenes/first.yaml",
          "scene: First\nobjects:\n  - name: Menu\n    components:\n      - TestPanel: {}\n      - Text: {_text: \"Играть\"}\n");
  c.write("scenes/second.yaml", "scene: Second\nobjects:\n  - name: Level\n");
  HarnessOptions o;
  o.content_root = c.root;
  Harness h(o);
  ASSERT_TRUE(h.load_scene(0)) << (h.errors().empty() ? "" : h.errors()[0]);
  EXPECT_EQ(h.scene().name(), "First");
  h.step();
  // Real fonts lay the text out headless too.
  ASSERT_NE(h.component<Text>("Menu"), nullptr);
  EXPECT_GT(h.component<Text>("Menu")->layout().lines.at(0).width, 0);
  // No step follows, so press_key itself must run the frames in which Panel::update sees the key
  // and the requested load takes place.
  h.press_key(Key::Return);
  EXPECT_EQ(h.scene().name(), "Second");
  // Both ways of loading are recorded alike: the test's own load_scene(0) and the load requested
  // by the component.
  EXPECT_EQ(h.scene_loads(), (std::vector<int>{0, 1}));
  EXPECT_NE(h.find("/Level"), nullptr);
  EXPECT_EQ(h.find("Menu"), nullptr);
  EXPECT_FALSE(h.load_scene(5));
  EXPECT_EQ(h.errors().at(0), "scene 5 is not in the build list (2 scenes)");
}

TEST_F(HarnessTest, BrokenSceneFileIsReportedWithItsPlace) {
  ContentFolder c("broken");
  c.write("scenes/bad.yaml", "scene: Bad\nobjects:\n  - name: A\n    components:\n      - NoSuchThing: {}\n");
  HarnessOptions o;
  o.content_root = c.root;
  Harness h(o);
  EXPECT_FALSE(h.load_scene_file("scenes/bad.yaml"));
  ASSERT_FALSE(h.errors().empty());
  EXPECT_NE(h.errors()[0].find("scenes/bad.yaml:5:9:"), std::string::npos) << h.errors()[0];
  // A failed load must not leave a half-built scene behind as the current one.
  EXPECT_EQ(h.engine().scene(), nullptr);
}

TEST_F(HarnessTest, SameSeedSameRun) {
  // Each run has a harness of its own, so nothing but the seed can differ. The number is returned
  // by value, since the panel goes away with the harness.
  auto run = [](std::uint32_t seed) {
    HarnessOptions o;
    o.seed = seed;
    Harness h(o);
    Panel& p = h.new_scene().create_object("P").add_component<Panel>();
    h.step(3);
    p.Draw();
    return p.draws;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST_F(HarnessTest, StepSecondsCountsFramesOfTheFixedStep) {
  Harness h;
  h.new_scene();
  h.step_seconds(0.5f);
  // Half a second in 30 frames means a fixed step of 1/60 second.
  EXPECT_EQ(h.engine().time().frame_count(), 30u);
  EXPECT_NEAR(h.engine().time().time(), 0.5, 1e-4);
}

TEST(HarnessSettings, TheContentsSettingsAreReadAndAMalformedEntryIsNamed) {
  HarnessOptions options;
  options.content_root = VETRIK_TEST_DATA "/headless/settings";
  Harness h(options);
  const Settings& settings = h.engine().service<Settings>();
  EXPECT_EQ(settings.get("privacy_policy"), "policy/privacy.pdf");
  EXPECT_EQ(settings.get("book"), "https://example.org/книга.pdf");
  // The malformed entry is left out while the good ones around it are kept, and it causes exactly
  // one error.
  EXPECT_FALSE(settings.has("broken"));
  EXPECT_EQ(settings.get("missing", "fallback"), "fallback");
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("settings.yaml:3:"), std::string::npos) << h.errors()[0];
  EXPECT_NE(h.errors()[0].find("`broken` must be a text value"), std::string::npos);
}

TEST(HarnessSettings, ContentWithoutSettingsHasNoneAndNoProblem) {
  HarnessOptions options;
  options.content_root = VETRIK_TEST_DATA "/loader";
  Harness h(options);
  // A missing settings file is allowed: the values are empty and no error is recorded.
  EXPECT_TRUE(h.engine().service<Settings>().values().empty());
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
}  // namespace engine
