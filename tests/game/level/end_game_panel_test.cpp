// The end-of-level panel: the award over the level's mistakes and restarts, the best award kept in
// the store, the logos played one after another with a burst as each lands, and the continue button
// of the last level.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/application_controller.h"
#include "app/level_changer_controller.h"
#include "engine/anim/animation.h"
#include "engine/ui/button.h"
#include "game/app/screens_fixture.h"
#include "level/end_game_panel_controller.h"
#include "level/level_canvas_controller.h"

namespace screens_test {
namespace {

using vetrik::ApplicationController;

constexpr const char* kPanel = "/LevelMainCanvas/EndGamePanel";
// The first logo's own clip (0.3 s) and three award clips of 0.5 s, with time to spare.
constexpr int kAwardFrames = 150;

class EndGamePanelTest : public ScreensFixture {
 protected:
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }

  // Plays a level to its end panel with that many mistakes, restarted or not, and returns the clips
  // seen playing on the logos, in order.
  std::vector<std::string> finish_level(int scene, int mistakes, bool restart) {
    load(scene);
    wait_until_input_free();
    canvas().KolOshibok(mistakes);
    if (restart) canvas().ResumeFromRestartGame();
    object(kPanel).set_active(true);
    std::vector<std::string> seen;
    for (int frame = 0; frame < kAwardFrames; ++frame) {
      h.step();
      int gold = 0;
      for (const char* logo : {"Logo1", "Logo2", "Logo3"}) {
        const std::string clip(h.component<engine::Animation>(std::string(kPanel) + "/" + logo)->playing_clip());
        if (clip.starts_with("StartGoldLogo")) ++gold;
        if (!clip.empty() && (seen.empty() || seen.back() != clip)) seen.push_back(clip);
      }
      EXPECT_LE(gold, 1) << "two logos at once, frame " << frame;
    }
    return seen;
  }
};

TEST_F(EndGamePanelTest, TheAwardFollowsMistakesAndRestartsAndItsLogosPlayInTurn) {
  struct Case {
    int mistakes;
    bool restart;
    int logos;
  };
  const std::vector<Case> cases = {
      {0, false, 3}, {1, false, 3}, {0, true, 3},  {1, true, 3},   {2, false, 2},  {4, false, 2},  {4, true, 2},
      {5, false, 1}, {7, false, 1}, {5, true, 2},  {8, true, 2},   {30, true, 2},  {8, false, 0},  {12, false, 0},
  };
  const std::vector<std::string> clips = {"LogoIdle", "StartGoldLogo", "StartGoldLogo2", "StartGoldLogo3"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mistakes) + " mistakes" + (c.restart ? ", restarted" : ""));
    fresh_run();
    h.store().delete_all();
    EXPECT_EQ(vetrik::EndGamePanelController::award(c.mistakes, c.restart), c.logos);
    const std::vector<std::string> seen = finish_level(kLevel1Scene, c.mistakes, c.restart);
    // The first logo finishes its own clip before the award's clips follow, one logo after another.
    EXPECT_EQ(seen, std::vector<std::string>(clips.begin(), clips.begin() + 1 + c.logos));
    EXPECT_EQ(h.store().get("Level1", -1), c.logos);
    EXPECT_EQ(h.store().size(), 1u);
  }
}

// Each awarded logo sets off its own burst as it lands, and the next logo comes in that same frame:
// the burst holds nothing back. A logo not won has no burst.
TEST_F(EndGamePanelTest, EachLogoSetsOffItsBurstAsItLandsWithoutHoldingBackTheNext) {
  for (const auto& [mistakes, logos] : {std::pair{0, 3}, std::pair{3, 2}, std::pair{6, 1}, std::pair{9, 0}}) {
    SCOPED_TRACE(std::to_string(mistakes) + " mistakes");
    fresh_run();
    load(kLevel1Scene);
    wait_until_input_free();
    canvas().KolOshibok(mistakes);
    object(kPanel).set_active(true);
    // For logo n: the frame its award clip started and ended, and the frame its burst started.
    int started[3] = {-1, -1, -1}, ended[3] = {-1, -1, -1}, burst[3] = {-1, -1, -1};
    for (int frame = 0; frame < kAwardFrames; ++frame) {
      h.step();
      for (int n = 0; n < 3; ++n) {
        const std::string number = std::to_string(n + 1);
        const bool gold = h.component<engine::Animation>(std::string(kPanel) + "/Logo" + number)
                              ->playing_clip()
                              .starts_with("StartGoldLogo");
        if (gold && started[n] < 0) started[n] = frame;
        if (!gold && started[n] >= 0 && ended[n] < 0) ended[n] = frame;
        const auto* salut = h.component<engine::Animation>(std::string(kPanel) + "/Salut" + number);
        if (burst[n] < 0 && salut->is_playing("Salut")) burst[n] = frame;
      }
    }
    for (int n = 0; n < 3; ++n) {
      SCOPED_TRACE("logo " + std::to_string(n + 1));
      if (n < logos) {
        ASSERT_GE(ended[n], 0);
        // The routine sees the clip over in the frame after its last.
        EXPECT_GE(burst[n], ended[n]);
        EXPECT_LE(burst[n], ended[n] + 1);
        if (n + 1 < logos) {
          EXPECT_EQ(started[n + 1], burst[n]);
        }
      } else {
        EXPECT_EQ(burst[n], -1);
      }
    }
  }
}

TEST_F(EndGamePanelTest, TheStoreKeepsTheBestAwardOfTheLevel) {
  struct Replay {
    int mistakes;
    int stored;
  };
  for (const Replay& r : {Replay{3, 2}, Replay{0, 3}, Replay{6, 3}, Replay{9, 3}}) {
    SCOPED_TRACE(std::to_string(r.mistakes) + " mistakes");
    fresh_run();
    finish_level(kLevel1Scene, r.mistakes, false);
    EXPECT_EQ(h.store().get("Level1", -1), r.stored);
  }
}

TEST_F(EndGamePanelTest, ALevelFinishedWithoutALogoIsStillStored) {
  finish_level(kLevel5Scene, 8, false);
  ASSERT_TRUE(h.store().has("Level5"));
  EXPECT_EQ(h.store().get("Level5"), 0);
}

TEST_F(EndGamePanelTest, ThePanelBlocksGameInputButItsButtonsWork) {
  finish_level(kLevel1Scene, 2, false);
  EXPECT_TRUE(ApplicationController::DoNot());
  EXPECT_TRUE(h.component<engine::Button>(std::string(kPanel) + "/ContinueButton")->interactable());
  ASSERT_TRUE(h.tap(std::string(kPanel) + "/ContinueButton"));
  EXPECT_EQ(h.component<vetrik::LevelChangerController>("LevelChanger")->LevelToLoad(), kLevel1Scene + 1);
}

TEST_F(EndGamePanelTest, OnlyTheLastLevelDisablesContinue) {
  struct Case {
    int scene;
    int mistakes;
    bool enabled;
  };
  for (const Case& c : {Case{kLevel1Scene, 9, true}, Case{kLevel1Scene, 0, true}, Case{kLevel5Scene, 0, false},
                        Case{kLevel5Scene, 9, false}}) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + ", " + std::to_string(c.mistakes) + " mistakes");
    fresh_run();
    finish_level(c.scene, c.mistakes, false);
    EXPECT_EQ(h.component<engine::Button>(std::string(kPanel) + "/ContinueButton")->interactable(), c.enabled);
    EXPECT_TRUE(h.component<engine::Button>("/ImageDialogue/ContinueButton")->interactable());
  }
}

}  // namespace
}  // namespace screens_test
