// A real level opened at one of its panels before its first frame, as if the panels before it had
// been played: the chain of panels each level has, a game, a dialogue and the end panel each going
// on from there as the level would, and what is refused (an unknown panel, with the list; a scene
// that is no level; a level that has run already), leaving the scene as it was.
#include <functional>
#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "app/scene_numbers.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_panel_controller.h"
#include "engine/io/key_value_store.h"
#include "game/game_test.h"
#include "game/panel_play.h"
#include "level/level_canvas_controller.h"
#include "level/panel_start.h"

namespace {

namespace scenes = vetrik::scenes;

class PanelStartTest : public game_test::GameTest {
 protected:
  PanelStartTest() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  // The scene loaded, its first frame not run.
  void load_only(int build_index) {
    h.engine().time().set_time_scale(1);
    ASSERT_TRUE(h.load_scene(build_index)) << (h.errors().empty() ? "" : h.errors().front());
  }
  std::vector<std::string> panel_names() {
    std::vector<std::string> names;
    for (const engine::SceneObject* o : vetrik::level_panels(h.scene())) names.push_back(o->name());
    return names;
  }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  vetrik::DialogueController& dialogue() { return *h.component<vetrik::DialogueController>("DialogueController"); }
  // The first sentence with text of a dialogue panel.
  std::string first_sentence(const std::string& panel) {
    for (const auto& s : h.component<vetrik::DialoguePanelController>(panel)->Dialogue().Sentences())
      if (!s.Text().empty()) return s.Text();
    return {};
  }
};

TEST_F(PanelStartTest, EachLevelChainsItsPanelsFromTheFirstDialogueToTheEndPanel) {
  const std::vector<std::string> level1 = {
      "FirstDialoguePanel",       "NaitiVetrikaGamePanel", "MineralsDialoguePanel", "PolezIskopGame",
      "DifferencesDialoguePanel", "NaitiOtlichiiaGame",    "MazeDialoguePanel",     "LabirintGame",
      "QuizDialoguePanel",        "ViktorinaGame",         "EndDialoguePanel",      "EndGamePanel"};
  ASSERT_NO_FATAL_FAILURE(load_only(scenes::kFirstLevel));
  EXPECT_EQ(panel_names(), level1);
  ASSERT_NO_FATAL_FAILURE(load_only(scenes::kFirstLevel + 1));
  const std::vector<std::string> level2 = panel_names();
  ASSERT_EQ(level2.size(), 12u);
  EXPECT_EQ(level2.front(), "FirstDialoguePanel");
  EXPECT_EQ(level2[1], "MolekulaGazGame");
  EXPECT_EQ(level2.back(), "EndGamePanel");
}

TEST_F(PanelStartTest, AGameADialogueAndTheEndPanelEachStartTheLevelThere) {
  struct Case {
    const char* panel;  // as the caller names it: the object's name or its path
    const char* object;
    // What the level shows once it has gone on from there, within the frames given.
    std::function<bool()> arrived;
    int frames;
    const char* what;
  };
  const Case cases[] = {
      {"LabirintGame", "/LabirintGame",
       [&] {
         return panel_play::rules_ready(h) && canvas().CurrGame() == h.find("/LabirintGame") &&
                h.component<vetrik::GameController>("/LabirintGame")->started();
       },
       60 * 5, "the maze's rules"},
      {"MazeDialoguePanel", "/MazeDialoguePanel",
       [&] {
         const auto* maze = h.component<vetrik::DialoguePanelController>("/MazeDialoguePanel");
         return dialogue().CurrDialoguePanelCtrl() == maze && dialogue().sentence() == first_sentence("/MazeDialoguePanel");
       },
       60 * 5, "the maze dialogue's first sentence"},
      {"/LevelMainCanvas/EndGamePanel", "/LevelMainCanvas/EndGamePanel",
       [&] { return panel_play::logos_shown(h) == 3 && h.store().get("Level1") == 3; }, 60 * 6,
       "three logos, stored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    ASSERT_NO_FATAL_FAILURE(load_only(scenes::kFirstLevel));
    std::string error;
    ASSERT_TRUE(vetrik::open_level_at_panel(h.scene(), c.panel, error)) << error;
    EXPECT_FALSE(active("/FirstDialoguePanel"));
    EXPECT_TRUE(active(c.object));
    EXPECT_TRUE(step_until(c.arrived, c.frames)) << c.what << " never came";
    // The opening dialogue was never played.
    EXPECT_NE(dialogue().CurrDialoguePanelCtrl(), h.component<vetrik::DialoguePanelController>("/FirstDialoguePanel"));
  }
  // From the dialogue the level goes on as a child plays it: read, it leads to the maze.
  ASSERT_NO_FATAL_FAILURE(load_only(scenes::kFirstLevel));
  std::string error;
  ASSERT_TRUE(vetrik::open_level_at_panel(h.scene(), "MazeDialoguePanel", error)) << error;
  EXPECT_TRUE(panel_play::start_panel(h, "/LabirintGame")) << "the dialogue did not lead to the maze";
}

TEST_F(PanelStartTest, WhatCannotBeOpenedIsRefusedSayingWhyAndLeavesTheSceneAsItWas) {
  const std::string level1_panels =
      "FirstDialoguePanel, NaitiVetrikaGamePanel, MineralsDialoguePanel, PolezIskopGame, DifferencesDialoguePanel, "
      "NaitiOtlichiiaGame, MazeDialoguePanel, LabirintGame, QuizDialoguePanel, ViktorinaGame, EndDialoguePanel, "
      "EndGamePanel";
  struct Case {
    int scene;
    bool run_first;  // a frame run before the opening
    const char* panel;
    std::string error;
  };
  const Case cases[] = {
      {scenes::kFirstLevel, false, "Labirint", "level 'Level1' has no panel 'Labirint'; its panels: " + level1_panels},
      {scenes::kFirstLevel, false, "", "level 'Level1' has no panel ''; its panels: " + level1_panels},
      {scenes::kFirstLevel, false, "/Stage/Vetrik",
       "level 'Level1' has no panel '/Stage/Vetrik'; its panels: " + level1_panels},
      {scenes::kMenu, false, "LabirintGame",
       "scene 'Menu' is not a level (it has no LevelMainCanvas): it has no panels to open at"},
      {scenes::kFirstLevel, true, "LabirintGame",
       "level 'Level1' has run already: it opens at a panel only before its first frame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    ASSERT_NO_FATAL_FAILURE(load_only(c.scene));
    if (c.run_first) h.step();
    const bool level = c.scene == scenes::kFirstLevel;
    std::string error;
    EXPECT_FALSE(vetrik::open_level_at_panel(h.scene(), c.panel, error));
    EXPECT_EQ(error, c.error);
    if (level) {
      EXPECT_TRUE(active("/FirstDialoguePanel"));
      EXPECT_FALSE(active("/LabirintGame"));
    }
  }
}

}  // namespace
