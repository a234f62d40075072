// The skip button of the real levels' dialogues: a level whose award is stored lets each dialogue
// be ended at one tap, which sends the speakers off and brings the next panel as the last sentence
// would; a level played the first time shows no skip button at all.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/audio_controller.h"
#include "app/camera_crop.h"
#include "app/scene_numbers.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_panel_controller.h"
#include "dialogue/dialogue_speakers.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/panel_play.h"

namespace {

constexpr const char* kSkip = "/LevelMainCanvas/DialogueBox/SkipDialogueButton";
constexpr const char* kPlayer = "/LevelMainCanvas/DialogueBox/DialogueController";
constexpr const char* kText = "/LevelMainCanvas/DialogueBox/ImageDialogue/DialogueText";

struct SkipCase {
  const char* name;
  int level;                 // build number
  const char* stored;        // the progress key stored before the level loads, or none
  const char* dialogue;      // the dialogue panel played
  const char* next;          // the panel its end brings
  bool skippable;
  bool opened_at = false;    // the level opened at the dialogue, as if the panels before were played
  bool during_typing = false;  // the skip tapped while the first sentence is still being typed
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class DialogueSkip : public game_test::GameTest, public ::testing::WithParamInterface<SkipCase> {
 protected:
  DialogueSkip() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::DialogueController& player() { return *h.component<vetrik::DialogueController>(kPlayer); }
  std::string shown() { return object(kText).get_component<engine::Text>()->text(); }
  int clicks() {
    int n = 0;
    for (const engine::AudioPlay& p : h.sounds())
      if (p.source_path == "/LevelMainCanvas" && p.index == 0) ++n;
    return n;
  }
};

TEST_P(DialogueSkip, OnlyAFinishedLevelSkipsItsDialogueToTheNextPanel) {
  const SkipCase& c = GetParam();
  if (c.stored) h.store().set(c.stored, 2);
  if (c.opened_at)
    ASSERT_TRUE(panel_play::open_at(h, c.level, c.dialogue));
  else
    load(c.level);
  ASSERT_TRUE(step_until([&] { return player().EstStart() && !shown().empty(); }, 60 * 10));
  wait_until_input_free();

  if (!c.skippable) {
    // The first time through, the whole dialogue is read without the button ever showing.
    EXPECT_FALSE(player().EstSkip());
    ASSERT_TRUE(panel_play::read_dialogue_until(h, [&] {
      EXPECT_FALSE(active(kSkip));
      return active(c.next);
    }));
    EXPECT_FALSE(active(kSkip));
    return;
  }

  EXPECT_TRUE(active(kSkip));
  const int clicks_before = clicks();
  if (c.during_typing) {
    ASSERT_NE(shown(), *player().sentence()) << "the first sentence is already typed out";
  } else {
    ASSERT_TRUE(step_until([&] { return shown() == *player().sentence(); }));
  }
  ASSERT_TRUE(h.tap(kSkip));
  h.step();
  EXPECT_EQ(clicks(), clicks_before + 1);
  EXPECT_FALSE(player().EstStart());
  EXPECT_FALSE(active(kSkip));
  EXPECT_EQ(shown(), "");

  // A second tap where the button was does nothing more.
  ASSERT_FALSE(h.tap(kSkip));
  ASSERT_TRUE(step_until([&] { return active(c.next); }, 60 * 5));
  const vetrik::DialoguePanelController& panel = *h.component<vetrik::DialoguePanelController>(c.dialogue);
  for (const vetrik::StartAnimationDialogue& g : panel.played_on_stage(vetrik::DialogueSpeakers::of(h.scene())))
    EXPECT_FALSE(g.Anim()->object().active_self()) << g.Anim()->object().path() << " stayed on stage";
  // Nothing of the skipped dialogue comes back.
  h.step_seconds(1.0f);
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(player().EstStart());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DialogueSkip,
    ::testing::Values(
        SkipCase{"Replayed", vetrik::scenes::kFirstLevel, "Level1", "/FirstDialoguePanel", "/NaitiVetrikaGamePanel", true},
        SkipCase{"NeverFinished", vetrik::scenes::kFirstLevel, nullptr, "/FirstDialoguePanel",
                 "/NaitiVetrikaGamePanel", false},
        SkipCase{"SkippedWhileTyping", vetrik::scenes::kFirstLevel, "Level1", "/FirstDialoguePanel",
                 "/NaitiVetrikaGamePanel", true, false, true},
        SkipCase{"EndDialogueBeforeTheAward", vetrik::scenes::kFirstLevel, "Level1", "/EndDialoguePanel",
                 "/LevelMainCanvas/EndGamePanel", true, true},
        SkipCase{"Level2AfterLevel1Only", vetrik::scenes::kFirstLevel + 1, "Level1", "/FirstDialoguePanel", "/MolekulaGazGame",
                 false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
