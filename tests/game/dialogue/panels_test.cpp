// Dialogue panels in a chain: what the end of a dialogue hands on (next panel, on-stage objects)
// when a panel names them, or leaves them out, and panels that come back or hold no sentences.
#include "game/dialogue/dialogue_fixture.h"

namespace {

using engine::Key;
using vetrik::ApplicationController;

constexpr const char* kA = "/Stage/A";
constexpr const char* kB = "/Stage/B";
constexpr const char* kFirst = "/FirstDialoguePanel";
constexpr const char* kSecond = "/SecondPanel";
constexpr const char* kThird = "/ThirdPanel";

class PanelsTest : public dialogue_test::DialogueFixture {
 protected:
  void SetUp() override { load_as_story("scenes/chain.yaml"); }

  // Plays the dialogue that is starting to its end with Space; returns the game time of the frame
  // that ended it, which has just run.
  double play_through(int sentences) {
    wait_for_first_sentence();
    wait_until_input_free();
    for (int i = 0; i < sentences; ++i) {
      wait_until_complete();
      h.key_down(Key::Space);
      h.step();
      h.key_up(Key::Space);
    }
    return now();
  }
  bool fading() { return canvas_animator("/LevelChanger").is_in_state("FadeOut"); }
};

TEST_F(PanelsTest, TheNextPanelFollowsOnceTheLongestExitIsOver) {
  start();
  const double ended = play_through(1);
  EXPECT_FALSE(player().EstStart());
  EXPECT_TRUE(playing(kA, "EndAnim"));
  EXPECT_TRUE(playing(kB, "EndAnim"));
  EXPECT_FALSE(active("/Hub"));
  ASSERT_TRUE(step_until([&] { return active("/Hub"); }));
  EXPECT_NEAR(now() - ended, 1.0, frame() * 1.5);  // B's exit, the longer one
  EXPECT_FALSE(active(kA));
  EXPECT_FALSE(active(kB));
  EXPECT_TRUE(active(kFirst));  // the player never closes the panel itself
  h.step_seconds(0.5f);
  EXPECT_FALSE(fading());
}

// The second panel names no next panel and no objects: its end sends A and B off again, waits for
// B's exit again and activates Hub again, and nothing fades.
TEST_F(PanelsTest, APanelWithoutNextPanelOrObjectsKeepsThoseOfThePreviousDialogue) {
  start();
  play_through(1);
  ASSERT_TRUE(step_until([&] { return active("/Hub"); }));
  object("/Hub").set_active(false);
  object(kA).set_active(true);
  object(kB).set_active(true);
  object(kSecond).set_active(true);
  h.step();
  EXPECT_EQ(player().CurrDialoguePanelCtrl(), &panel(kSecond));

  const double ended = play_through(1);
  EXPECT_TRUE(playing(kA, "EndAnim"));
  EXPECT_TRUE(playing(kB, "EndAnim"));
  ASSERT_TRUE(step_until([&] { return active("/Hub"); }));
  EXPECT_NEAR(now() - ended, 1.0, frame() * 1.5);
  EXPECT_FALSE(active(kA));
  EXPECT_FALSE(active(kB));
  h.step_seconds(0.5f);
  EXPECT_FALSE(fading());
}

TEST_F(PanelsTest, ReactivatingAPanelDoesNotReplayItsDialogue) {
  start();
  play_through(1);
  ASSERT_TRUE(step_until([&] { return active("/Hub"); }));
  h.step_seconds(0.3f);
  ASSERT_TRUE(canvas_animator().is_in_state("Closed"));
  object(kFirst).set_active(false);
  h.step();
  object(kFirst).set_active(true);
  h.step_seconds(2.0f);
  EXPECT_TRUE(canvas_animator().is_in_state("Closed"));
  EXPECT_FALSE(player().EstStart());
  EXPECT_EQ(player().tek_index(), -1);
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(active(kA));
}

TEST_F(PanelsTest, WithNobodyOnStageTheNextPanelFollowsInTheNextFrame) {
  panel(kFirst).ListGameObjectAnim({});
  start();
  play_through(1);
  EXPECT_FALSE(active("/Hub"));
  h.step();
  EXPECT_TRUE(active("/Hub"));
  EXPECT_FALSE(active(kA));
}

// Nothing of such a dialogue shows; it ends as soon as the canvas asks for its first sentence and
// hands on as any other.
TEST_F(PanelsTest, ADialogueWithoutTextShowsNothingAndHandsOn) {
  vetrik::Sentence silent;
  silent.Name("Призрак");
  vetrik::Dialogue only_silent;
  only_silent.Sentences({silent});
  const struct {
    const char* what;
    vetrik::Dialogue dialogue;
  } cases[] = {{"no sentences", vetrik::Dialogue{}}, {"one sentence without text", only_silent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ApplicationController::Reset();
    load_as_story("scenes/chain.yaml");
    panel(kFirst).Dialogue(c.dialogue);
    vetrik::ContractReport report("scenes/chain.yaml");
    vetrik::check_scene_contract(h.scene(), report);
    EXPECT_NE(joined(report).find("/FirstDialoguePanel [DialoguePanelController]: the dialogue has no sentence with text"),
              std::string::npos)
        << joined(report);

    start();
    ASSERT_TRUE(step_until([&] { return active(kA); }));
    ASSERT_TRUE(step_until([&] { return playing(kA, "EndAnim"); }));
    EXPECT_FALSE(player().EstStart());
    EXPECT_EQ(player().tek_index(), -1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(name(), "");
    ASSERT_TRUE(step_until([&] { return active("/Hub"); }));
    EXPECT_EQ(advance_sounds(), 0);
  }
}

// A dialogue started again over a shorter one while its third sentence shows: the next advance
// ends it instead of reading past the shorter list.
TEST_F(PanelsTest, ADialogueRestartedWithFewerSentencesEndsAtTheNextAdvance) {
  start();
  play_through(1);
  ASSERT_TRUE(step_until([&] { return active("/Hub"); }));
  object(kThird).set_active(true);
  wait_for_first_sentence();
  for (int i = 0; i < 2; ++i) {
    wait_until_complete();
    h.press_key(Key::Space);
  }
  ASSERT_EQ(player().tek_index(), 2);
  player().CurrDialoguePanelCtrl(&panel(kSecond));
  cut_scene().StartDialogueTrigger();
  wait_until_complete();
  h.press_key(Key::Space);
  EXPECT_FALSE(player().EstStart());
  EXPECT_EQ(player().tek_index(), -1);
  EXPECT_EQ(shown(), "");
  ASSERT_TRUE(step_until([&] { return active("/Hub2"); }));
}

}  // namespace
