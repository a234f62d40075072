// Good scenes from the fixture content folder: hierarchy, transforms, rects, every kind of field,
// references, calls, records, prefabs with overrides, nested prefabs and grids.
#include "engine/data/yaml/scene_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loader_test_support.h"

namespace engine::loader_test {
namespace {

using ::testing::ElementsAre;

// Returns the names in sibling order, so an ElementsAre check on the result covers the order of
// the children and also fails on a missing or extra child.
std::vector<std::string> child_names(const SceneObject& o) {
  std::vector<std::string> out;
  for (const SceneObject* c : o.children()) out.push_back(c->name());
  return out;
}

// GoogleTest builds a new fixture for each test, so the store, loader and engine are not shared
// between tests; only the type registration is, since it runs once for the suite.
struct FixtureContent : ::testing::Test {
  static void SetUpTestSuite() { register_test_types(); }
  FixtureContent() {
    // The loaders join the store before a test body can run, so a scene that refers to pictures,
    // clips or animators finds them registered.
    add_test_picture_loader(store);
    add_animation_loaders(store);
  }
  // Reports load errors without stopping the test: ASSERT macros need a void function, and this
  // one returns the scene. A caller therefore has to repeat the null check with ASSERT_NE before
  // it uses the result.
  std::unique_ptr<Scene> load(const std::string& file) {
    std::vector<std::string> errors;
    auto scene = loader.load_scene(engine, file, errors);
    EXPECT_TRUE(errors.empty()) << joined(errors);
    EXPECT_NE(scene, nullptr);
    return scene;
  }

  // The store is declared before the loader because members are initialised in declaration order
  // and the loader is built from the store. File names in the tests are relative to this content
  // folder.
  AssetStore store{std::string(VETRIK_TEST_DATA) + "/loader/content"};
  SceneLoader loader{store};
  Engine engine;
};

TEST_F(FixtureContent, HierarchyTransformsAndRects) {
  auto scene = load("scenes/level.yaml");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name(), "Level1");
  // Loading only builds the scene. It becomes live when the scene manager takes it over, as
  // ALoadedSceneGoesLiveOnlyThroughTheSceneManager checks.
  EXPECT_FALSE(scene->live());
  EXPECT_THAT(child_names(scene->root()), ElementsAre("LevelMainCanvas", "Hidden"));

  SceneObject* canvas = scene->find_path("/LevelMainCanvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->tag(), "MainCanvas");
  EXPECT_TRUE(canvas->active_self());
  EXPECT_TRUE(canvas->has_rect());
  EXPECT_EQ(canvas->rect_size(), Vec2(1920, 1080));
  EXPECT_EQ(canvas->pivot(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(canvas->local_scale(), Vec2(1, 1));

  SceneObject* panel = scene->find_path("/LevelMainCanvas/PausePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->active_self());
  EXPECT_EQ(panel->local_position(), Vec2(10, -20));
  EXPECT_EQ(panel->local_z(), 2.0f);
  // A negative scale is kept as written, not clamped or turned into a rotation.
  EXPECT_EQ(panel->local_scale(), Vec2(2, -1));
  EXPECT_EQ(panel->rotation(), 45.0f);
  EXPECT_EQ(panel->rect_size(), Vec2(800, 600));
  EXPECT_EQ(panel->pivot(), Vec2(0, 1));

  SceneObject* title = scene->find_path("/LevelMainCanvas/PausePanel/Title");
  ASSERT_NE(title, nullptr);
  // Having a rect is a property of the single object: Title has none although its parent
  // PausePanel does.
  EXPECT_FALSE(title->has_rect());
  EXPECT_EQ(title->local_position(), Vec2(0, 0));
  EXPECT_FALSE(scene->find_path("/Hidden")->active_self());
}

TEST_F(FixtureContent, EveryFieldKindAndReferenceForm) {
  auto scene = load("scenes/level.yaml");
  ASSERT_NE(scene, nullptr);
  SceneObject* canvas = scene->find_path("/LevelMainCanvas");
  SceneObject* panel = scene->find_path("/LevelMainCanvas/PausePanel");
  SceneObject* title = scene->find_path("/LevelMainCanvas/PausePanel/Title");
  auto* quiz = canvas->get_component<Quiz>();
  ASSERT_NE(quiz, nullptr);

  EXPECT_TRUE(quiz->_shuffle);
  EXPECT_EQ(quiz->_limit, 7);
  EXPECT_EQ(quiz->_delay, 2.0f);
  EXPECT_EQ(quiz->_title, "Викторина");
  EXPECT_EQ(quiz->_offset, Vec2(1.5f, -2));
  EXPECT_EQ(quiz->_tint, Color::rgba8(255, 128, 0, 64));
  EXPECT_EQ(quiz->_align, Align::Center);

  // Relative, absolute, "..", "Child/.." and null; the inactive panel is found too.
  EXPECT_EQ(quiz->_panel, panel);
  // Title carries two Caption components, and a reference to that type resolves to the first of
  // them.
  EXPECT_EQ(quiz->_caption, title->get_components<Caption>()[0]);
  // The list keeps its written order and length: canvas stays in twice because two forms of
  // reference lead to it, and the null keeps its slot instead of being dropped.
  EXPECT_THAT(quiz->_targets, ElementsAre(scene->find_path("/Hidden"), canvas, canvas, nullptr));

  ASSERT_EQ(quiz->_questions.size(), 2u);
  EXPECT_EQ(quiz->_questions[0]._text, "Где газ?");
  ASSERT_EQ(quiz->_questions[0]._answers.size(), 2u);
  // A reference into the vector, valid here because nothing below changes the list.
  const Answer& first = quiz->_questions[0]._answers[0];
  EXPECT_EQ(first._text, "В трубе");
  EXPECT_TRUE(first._correct);
  EXPECT_EQ(first._marker, title);
  // Records in lists start from their registered defaults.
  EXPECT_EQ(first._points, 1);
  EXPECT_EQ(quiz->_questions[0]._answers[1]._text, "В море");
  EXPECT_EQ(quiz->_questions[1]._text, "Second");
  EXPECT_TRUE(quiz->_questions[1]._answers.empty());
  EXPECT_THAT(quiz->_scores, ElementsAre(3, 1, 2));
  EXPECT_THAT(quiz->_tags, ElementsAre("a", "b c"));
  EXPECT_EQ(quiz->_bonus._text, "bonus");
  EXPECT_EQ(quiz->_bonus._points, 5);

  ASSERT_NE(quiz->_icon, nullptr);
  EXPECT_EQ(quiz->_icon->path(), "pictures/panel.svg");
  EXPECT_EQ(quiz->_icon->size(), Vec2(16, 8));
  ASSERT_NE(quiz->_clip, nullptr);
  EXPECT_EQ(quiz->_clip->name, "Blink");
  ASSERT_NE(quiz->_animator, nullptr);
  EXPECT_EQ(quiz->_animator->name, "LevelChanger");

  // A call is stored as three parts: the target object, one string naming component and method,
  // and a typed argument.
  EXPECT_EQ(quiz->_onDone.target, canvas);
  EXPECT_EQ(quiz->_onDone.call, "Hub.SetLevel");
  EXPECT_EQ(quiz->_onDone.arg, CallArg(2));

  auto* image = panel->get_component<Panel>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->_sprite, quiz->_icon);  // one asset, loaded once
  // The extra parentheses are needed because the preprocessor would split the braced list at its
  // commas into several macro arguments.
  EXPECT_EQ(image->_color, (Color{1, 0.5f, 0, 0.25f}));
  EXPECT_FALSE(image->_raycast);

  const auto captions = title->get_components<Caption>();
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0]->_text, "Пауза");
  EXPECT_EQ(captions[0]->_align, Align::Right);
  EXPECT_EQ(captions[0]->_size, 24);  // not written: the registered default
  EXPECT_EQ(captions[1]->_text, "second");
  EXPECT_EQ(captions[1]->_align, Align::Left);
}

TEST_F(FixtureContent, CallsKeepTheirArgumentKindsAndReachTheirTargets) {
  auto scene = load("scenes/level.yaml");
  ASSERT_NE(scene, nullptr);
  auto* clicker = scene->find_path("/LevelMainCanvas/PausePanel")->get_component<Clicker>();
  ASSERT_NE(clicker, nullptr);
  // Fatal, because the lines below index the list.
  ASSERT_EQ(clicker->_onClick.size(), 4u);
  EXPECT_EQ(clicker->_onClick[0].arg, CallArg());
  EXPECT_EQ(clicker->_onClick[1].arg, CallArg(1));
  // The text "7" stays a string argument and does not turn into the number 7.
  EXPECT_EQ(clicker->_onClick[2].arg, CallArg(std::string("7")));
  // One click runs all four calls in list order, which the log on the canvas's Hub then shows. The
  // integer argument 1 arrives at SetSpeed as a float, hence 1.000000.
  clicker->click();
  EXPECT_THAT(scene->find_path("/LevelMainCanvas")->get_component<Hub>()->log,
              ElementsAre("Pause", "SetSpeed 1.000000", "Say 7", "SetLevel 4"));
}

TEST_F(FixtureContent, ALoadedSceneGoesLiveOnlyThroughTheSceneManager) {
  auto scene = load("scenes/level.yaml");
  ASSERT_NE(scene, nullptr);
  auto* quiz = scene->find_path("/LevelMainCanvas")->get_component<Quiz>();
  EXPECT_EQ(quiz->enabled_with, "");
  // Moving the unique_ptr hands over ownership but leaves the Scene at its address, so the quiz
  // pointer taken earlier can still be read below.
  engine.scenes().set_current(std::move(scene));
  // This is the path of the object that _panel refers to, so references were already resolved when
  // the enable callback ran.
  EXPECT_EQ(quiz->enabled_with, "/LevelMainCanvas/PausePanel");
}

TEST_F(FixtureContent, SceneManagerLoadsBuildListEntriesThroughTheLoader) {
  // Index 0 is a scene that loads and index 1 a file that does not exist; load_now below takes
  // these indexes.
  engine.scenes().set_build_list({"scenes/level.yaml", "scenes/missing.yaml"});
  engine.scenes().set_loader(loader.as_scene_manager_loader());
  engine.scenes().set_error_sink({});
  ASSERT_TRUE(engine.scenes().load_now(0));
  ASSERT_NE(engine.scene(), nullptr);
  EXPECT_EQ(engine.scene()->name(), "Level1");
  EXPECT_TRUE(engine.scene()->live());
  EXPECT_FALSE(engine.scenes().load_now(1));
  EXPECT_THAT(engine.scenes().last_errors(), ::testing::Contains("scenes/missing.yaml: scene file not found"));
  // A failed load leaves the current scene in place.
  EXPECT_EQ(engine.scene()->name(), "Level1");
}

TEST_F(FixtureContent, PrefabInstanceWithOverridesExtraChildrenAndANestedPrefab) {
  auto scene = load("scenes/prefabs.yaml");
  ASSERT_NE(scene, nullptr);
  SceneObject* shell = scene->find_path("/Shell");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->tag(), "Shell");
  EXPECT_EQ(shell->local_position(), Vec2(5, 5));
  EXPECT_EQ(shell->get_component<Caption>()->_text, "shell");
  // The nested prefab's children, the renamed child with its added component and child, then the
  // extra child.
  EXPECT_THAT(child_names(*shell), ElementsAre("PausePanel", "Bottom", "Extra"));
  // The added child hangs under the renamed object, so it is found by the new name.
  EXPECT_THAT(child_names(*scene->find_path("/Shell/Bottom")), ElementsAre("Note"));
  EXPECT_EQ(scene->find_path("/Shell/Bottom")->get_component<Panel>()->_color, Color::rgba8(0, 255, 0));

  SceneObject* title = scene->find_path("/Shell/PausePanel/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->active_self());
  const auto captions = title->get_components<Caption>();
  ASSERT_EQ(captions.size(), 2u);
  // The outer prefab's override and the scene's both apply, each to the field it names.
  EXPECT_EQ(captions[0]->_text, "Пауза");
  EXPECT_EQ(captions[0]->_size, 30);
  EXPECT_EQ(captions[1]->_text, "two");
  EXPECT_EQ(captions[1]->_size, 12);

  // The scene's override replaces the prefab's references; references see the final names.
  auto* quiz = scene->find_path("/Shell/PausePanel")->get_component<Quiz>();
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->_panel, scene->find_path("/Shell/Bottom"));
  // An override of a list replaces the whole list and does not merge by index: one null entry is
  // all that remains.
  EXPECT_THAT(quiz->_targets, ElementsAre(nullptr));
  // The call's target is the object above the nested prefab's root, here the outer prefab's root.
  EXPECT_EQ(quiz->_onDone.target, shell);
  EXPECT_EQ(scene->find_path("/Shell/PausePanel")->rect_size(), Vec2(400, 300));

  scene->find_path("/Shell/Extra")->get_component<Clicker>()->click();
  EXPECT_THAT(shell->get_component<Hub>()->log, ElementsAre("Say hi"));
}

TEST_F(FixtureContent, GridCellsWithPlaceholdersPositionsAndCellOverrides) {
  auto scene = load("scenes/grid.yaml");
  ASSERT_NE(scene, nullptr);
  SceneObject* board = scene->find_path("/Board");
  ASSERT_NE(board, nullptr);
  // Six cells come out row by row, named by row and column from zero. Special stands where Cell0_2
  // would be, so a cell with its own name keeps its place in the order.
  EXPECT_THAT(child_names(*board),
              ElementsAre("Cell0_0", "Cell0_1", "Special", "Cell1_0", "Cell1_1", "Cell1_2", "Hub", "Card1", "Card2"));

  // Columns go right and rows go down around the origin; the template's position is an offset.
  EXPECT_EQ(scene->find_path("/Board/Cell0_0")->local_position(), Vec2(-89, 26));
  EXPECT_EQ(scene->find_path("/Board/Special")->local_position(), Vec2(111, 26));
  EXPECT_EQ(scene->find_path("/Board/Cell1_2")->local_position(), Vec2(111, -24));

  auto caption = [&](const char* path) { return scene->find_path(path)->get_component<Caption>(); };
  EXPECT_EQ(caption("/Board/Cell0_0")->_text, "А");
  // The number counts cells from one across the rows: row 0, column 1 gives 0 * 3 + 1 + 1 = 2, and
  // Cell1_2 gives 1 * 3 + 2 + 1 = 6. Cell0_0 shows its own text instead.
  EXPECT_EQ(caption("/Board/Cell0_1")->_text, "#2");
  EXPECT_EQ(caption("/Board/Cell1_2")->_text, "#6");
  EXPECT_EQ(caption("/Board/Cell1_2")->_size, 5);
  // A cell's override stays with that cell: Special is inactive while its neighbour Cell0_1
  // remains active.
  EXPECT_FALSE(scene->find_path("/Board/Special")->active_self());
  EXPECT_TRUE(scene->find_path("/Board/Cell0_1")->active_self());

  // A placeholder in a quoted argument passes the number.
  scene->find_path("/Board/Cell1_0")->get_component<Clicker>()->click();
  // This number counts from zero: row 1, column 0 is 1 * 3 + 0 = 3.
  EXPECT_THAT(scene->find_path("/Board/Hub")->get_component<Hub>()->log, ElementsAre("SetLevel 3"));

  // A prefab template: placeholders reach its set: entries, and a cell's own set: applies after.
  EXPECT_EQ(caption("/Board/Card1/Face")->_text, "face 0");
  EXPECT_FALSE(scene->find_path("/Board/Card1/Face")->active_self());
  EXPECT_EQ(caption("/Board/Card2/Face")->_text, "face 1");
  EXPECT_TRUE(scene->find_path("/Board/Card2/Face")->active_self());
}

TEST_F(FixtureContent, ColoursNamedFromThePaletteWhereverAColourIsWritten) {
  auto scene = load("scenes/palette.yaml");
  ASSERT_NE(scene, nullptr);
  // One expected value for a Panel, a Quiz field and the Face inside Card, so a palette name has
  // to give the same colour in each of these places.
  const Color ink = Color::rgba8(0x2B, 0x3A, 0x55);
  auto colour = [&](const char* path) { return scene->find_path(path)->get_component<Panel>()->_color; };
  EXPECT_EQ(colour("/Ink"), ink);
  EXPECT_EQ(scene->find_path("/Ink")->get_component<Quiz>()->_tint, ink);
  EXPECT_EQ(colour("/Card/Face"), ink);
  EXPECT_EQ(colour("/Tint1"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(colour("/Tint2"), (Color{0, 1, 0, 0.5f}));
}

TEST_F(FixtureContent, PrefabIntoALiveSceneResolvesBeforeAnyCallback) {
  Scene& live = engine.scenes().create_scene("Live");
  SceneObject& holder = live.create_object("Holder");
  // The Hub is on the parent before the prefab arrives, since the prefab's _onDone call targets
  // that parent.
  holder.add_component<Hub>();
  std::vector<std::string> errors;
  SceneObject* root = loader.instantiate_prefab(live, &holder, "prefabs/pause_panel.yaml", errors);
  ASSERT_NE(root, nullptr) << joined(errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(root->path(), "/Holder/PausePanel");
  EXPECT_TRUE(root->active_in_hierarchy());
  auto* quiz = root->get_component<Quiz>();
  ASSERT_NE(quiz, nullptr);
  // The path already starts with /Holder, so the new objects were attached and their references
  // resolved before the enable callback ran in the live scene.
  EXPECT_EQ(quiz->enabled_with, "/Holder/PausePanel/Title");
  EXPECT_EQ(quiz->_onDone.target, &holder);
}

TEST_F(FixtureContent, APrefabThatFailsInALiveSceneLeavesNothingBehind) {
  Scene& live = engine.scenes().create_scene("Live");
  std::vector<std::string> errors;
  // At the top level the prefab's ".." call target names nothing.
  EXPECT_EQ(loader.instantiate_prefab(live, nullptr, "prefabs/pause_panel.yaml", errors), nullptr);
  // Both bad references are reported, so resolving goes on after the first failure. Each message
  // gives file, line and column, then the object path, the component in brackets, the field with
  // any list index, and the reason.
  EXPECT_THAT(errors, ElementsAre("prefabs/pause_panel.yaml:5:47: /PausePanel [Quiz]._targets[1]: no object at '..' "
                                  "(relative to /PausePanel)",
                                  "prefabs/pause_panel.yaml:5:70: /PausePanel [Quiz]._onDone: no object at '..' "
                                  "(relative to /PausePanel)"));
  EXPECT_EQ(live.find_path("/PausePanel"), nullptr);
  // Checked as well as the path, so a leftover root under another name would also be noticed.
  EXPECT_TRUE(live.top_level().empty());
}

}  // namespace
}  // namespace engine::loader_test
