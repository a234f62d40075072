// A level's dialogue through the level canvas: the panel hands itself over (even before the canvas
// has started), the canvas animation starts the dialogue, Space, Return and taps drive it, and its end
// opens the next panel of the level.
#include "game/dialogue/dialogue_fixture.h"
#include "level/level_canvas_controller.h"

namespace {

using dialogue_test::kBox;
using dialogue_test::kContinue;
using engine::Key;
using vetrik::ApplicationController;

constexpr int kLevelScene = 5;
constexpr const char* kVetrik = "/Stage/Vetrik";
constexpr const char* kLevelCanvas = "/LevelMainCanvas";

class LevelDialogueTest : public dialogue_test::DialogueFixture {
 protected:
  void SetUp() override { load(kLevelScene); }
};

TEST_F(LevelDialogueTest, TheLevelCanvasRelaysTheDialogueAndSpaceAdvancesIt) {
  EXPECT_EQ(player().CurrDialoguePanelCtrl(), &panel("/IntroPanel"));
  const double handed_over = now();
  ASSERT_TRUE(step_until([&] { return active(kVetrik); }));
  EXPECT_NEAR(now() - handed_over, 0.5, frame() * 1.5);
  EXPECT_TRUE(playing(kVetrik, "StartAnim"));
  h.step();
  EXPECT_TRUE(canvas_animator(kLevelCanvas).is_in_state("Open"));

  wait_for_first_sentence();
  wait_until_input_free();
  EXPECT_EQ(shown(), "Г");
  h.press_key(Key::Space);
  EXPECT_EQ(shown(), "Газ!");
  EXPECT_TRUE(continue_shown());
  h.press_key(Key::Space);
  EXPECT_EQ(advance_sounds(), 1);
  EXPECT_EQ(name(), "Лиса");

  // A tap on the box completes the sentence; the continue button ends the dialogue.
  ASSERT_TRUE(h.tap(kBox));
  EXPECT_EQ(shown(), "Где?");
  ASSERT_TRUE(h.tap(kContinue));
  EXPECT_EQ(advance_sounds(), 2);
  EXPECT_FALSE(player().EstStart());
  EXPECT_TRUE(playing(kVetrik, "EndAnim"));
  h.step();
  EXPECT_TRUE(canvas_animator(kLevelCanvas).is_in_state("Closed"));
  ASSERT_TRUE(step_until([&] { return active("/QuizPanel"); }));
  EXPECT_FALSE(active(kVetrik));
  EXPECT_EQ(h.scene_loads(), (std::vector<int>{kLevelScene}));
}

// Return and a tap anywhere on the box do what Space does: complete the sentence, then go on.
TEST_F(LevelDialogueTest, ReturnAndATapOnTheBoxAdvanceLikeSpace) {
  wait_for_first_sentence();
  wait_until_input_free();
  h.press_key(Key::Return);
  EXPECT_EQ(shown(), "Газ!");
  EXPECT_EQ(advance_sounds(), 0);
  ASSERT_TRUE(h.tap(kBox));
  EXPECT_EQ(advance_sounds(), 1);
  EXPECT_EQ(name(), "Лиса");
  h.press_key(Key::Return);
  EXPECT_EQ(shown(), "Где?");
  h.press_key(Key::Return);
  EXPECT_EQ(advance_sounds(), 2);
  EXPECT_FALSE(player().EstStart());
  ASSERT_TRUE(step_until([&] { return active("/QuizPanel"); }));
}

TEST_F(LevelDialogueTest, SpaceAndReturnAreIgnoredWhileTheInputIsBlocked) {
  for (Key key : {Key::Space, Key::Return}) {
    SCOPED_TRACE(key == Key::Space ? "Space" : "Return");
    ApplicationController::Reset();
    load(kLevelScene);
    wait_for_first_sentence();
    wait_until_input_free();
    ApplicationController::DoNot(true);
    h.press_key(key);
    EXPECT_EQ(shown(), "Г");
    ApplicationController::DoNot(false);
    h.press_key(key);
    EXPECT_EQ(shown(), "Газ!");
  }
}

TEST_F(LevelDialogueTest, TheRelaysAreOperationsForSceneData) {
  const engine::TypeInfo* info = engine::TypeRegistry::global().find("LevelCanvasController");
  ASSERT_NE(info, nullptr);
  for (const char* op :
       {"StartDialogueTrigger", "NextSentenceDialogueTrigger", "EndTextDialogueTrigger", "AdvanceDialogueTrigger"})
    EXPECT_NE(info->operation(op), nullptr) << op;
  wait_for_first_sentence();
  engine::send_operation(object(kLevelCanvas), "LevelCanvasController.EndTextDialogueTrigger");
  EXPECT_EQ(shown(), "Газ!");
}

}  // namespace
