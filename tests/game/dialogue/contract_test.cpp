// The scene contract of the dialogue pieces: the fixture scenes keep it, and each name or clip the
// code would look for in vain is reported.
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/physics/box_collider.h"
#include "app/audio_controller.h"
#include "game/dialogue/dialogue_fixture.h"

namespace {

using dialogue_test::kStoryScene;

// Checks the scene contract against scenes held in memory: a test loads a fixture scene, damages
// it through the scene's own objects and setters, then runs the check and searches its text. No
// frame is stepped between damage and check, so the report describes the scene as it was left.
class DialogueContractTest : public dialogue_test::DialogueFixture {
 protected:
  // The file name only labels the report; the scene checked is the one currently loaded. Each
  // problem ends in a line break, so a scene that keeps the contract gives an empty string.
  std::string report_of(const std::string& file) {
    vetrik::ContractReport report(file);
    vetrik::check_scene_contract(h.scene(), report);
    return joined(report);
  }
  // The problems reported by the dialogue pieces only (a bare test level lacks the shell's panels).
  std::string dialogue_problems(const std::string& file) {
    // Problems are chosen by the type name in brackets that each line carries, so those of other
    // controllers drop out.
    std::string out;
    vetrik::ContractReport report(file);
    vetrik::check_scene_contract(h.scene(), report);
    for (const auto& p : report.problems())
      for (const char* type : {"[DialogueController]", "[DialoguePanelController]", "[CutSceneController]",
                               "[ContinueButtonDialogue]", "[ImageDialogueController]"})
        if (p.find(type) != std::string::npos) out += p + "\n";
    return out;
  }
};

TEST_F(DialogueContractTest, TheFixtureScenesKeepIt) {
  ASSERT_TRUE(h.load_scene(kStoryScene));
  EXPECT_EQ(report_of("scenes/story.yaml"), "");
  ASSERT_TRUE(h.load_scene_file("scenes/chain.yaml"));
  EXPECT_EQ(report_of("scenes/chain.yaml"), "");
  ASSERT_TRUE(h.load_scene(5));
  // Only the dialogue pieces are compared here, unlike the two full reports above.
  EXPECT_EQ(dialogue_problems("scenes/level.yaml"), "");
}

TEST_F(DialogueContractTest, WhatTheStoryWouldLookForInVainIsReported) {
  // All the damage below goes into this one scene, so the check must carry on after the first
  // problem to report the rest.
  ASSERT_TRUE(h.load_scene(kStoryScene));
  object("/ImageDialogue/NameText").destroy();
  // Only the collider goes; the button stays, so the report must name the missing component and
  // not a missing object.
  h.scene().destroy(*object("/ImageDialogue/ContinueButton").get_component<engine::BoxCollider>());
  // With an empty clip list even index 0, the sound played on each advance, is missing.
  h.component<vetrik::AudioController>("/DialogueController")->AudioClips({});
  object("/LevelChanger").set_active(false);
  // A picture without its clips, counted because of its name.
  h.scene().create_object("ImageExtra", &object("/CutSceneCanvas"));
  // A sentence clip that is not there, and Fox entering at once without an entrance.
  vetrik::DialoguePanelController& first = panel("/FirstDialoguePanel");
  // These are copies, so each change is handed back level by level: the animations to sentence 0,
  // the sentences to the dialogue, the dialogue to the panel. Leaving out one step would lose the
  // edit.
  vetrik::Dialogue dialogue = first.Dialogue();
  auto sentences = dialogue.Sentences();
  auto anims = sentences[0].Anim();
  // Entry 1 of sentence 0 belongs to Bird, whose Animation has no clip "Jump".
  anims[1].NameClip("Jump");
  sentences[0].Anim(anims);
  dialogue.Sentences(sentences);
  first.Dialogue(dialogue);
  auto stage = first.ListGameObjectAnim();
  // Entry 1 of the stage list is Fox; entering at once is what makes the clip "StartAnim"
  // necessary.
  stage[1].SrazuStart(true);
  first.ListGameObjectAnim(stage);

  const std::string all = report_of("scenes/story.yaml");
  const char* expected[] = {
      "/ImageDialogue [DialogueController]: needs a child \"NameText\"",
      "/DialogueController [DialogueController]: the AudioController needs a sound 0",
      "/ImageDialogue/ContinueButton [ContinueButtonDialogue]: needs a BoxCollider component",
      "[CutSceneController]: needs an active object \"LevelChanger\"",
      "/CutSceneCanvas/ImageExtra [CutSceneController]: needs an Animation with the clip \"ToImage\"",
      "/CutSceneCanvas/ImageExtra [CutSceneController]: needs an Animation with the clip \"EndImage\"",
      "/FirstDialoguePanel [DialoguePanelController]: sentence 0 plays \"Jump\", which /Stage/Bird's Animation does not hold",
      "/Stage/Fox [DialoguePanelController]: the Animation of /Stage/Fox has no clip \"StartAnim\"",
  };
  // Each text may stand anywhere in the report, so order and additional problems do not matter; a
  // failure prints the whole report.
  for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << e << "\n---\n" << all;
}

// One missing canvas is reported by three pieces: the cut scene, the panel and the dialogue box.
// The fourth line comes from the inactive box, whose own components are still checked.
TEST_F(DialogueContractTest, AStoryWithoutItsCanvasOrWithAnInactiveBoxIsReported) {
  ASSERT_TRUE(h.load_scene(kStoryScene));
  object("/CutSceneCanvas").destroy();
  object("/ImageDialogue").set_active(false);
  const std::string all = report_of("scenes/story.yaml");
  const char* expected[] = {
      "[CutSceneController]: the opening story needs \"CutSceneCanvas\"",
      "/FirstDialoguePanel [DialoguePanelController]: needs an object \"CutSceneCanvas\"",
      "/DialogueController [DialogueController]: the dialogue box \"ImageDialogue\" must be active",
      "/ImageDialogue [ImageDialogueController]: needs an object \"CutSceneCanvas\"",
  };
  for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << e << "\n---\n" << all;
}

// The same panel type needs CutSceneCanvas in the story but LevelMainCanvas in a level, so the
// check has to tell the two kinds of scene apart.
TEST_F(DialogueContractTest, ALevelPanelNeedsTheLevelCanvas) {
  ASSERT_TRUE(h.load_scene(5));
  object("/LevelMainCanvas").destroy();
  const std::string all = dialogue_problems("scenes/level.yaml");
  EXPECT_NE(all.find("/IntroPanel [DialoguePanelController]: needs an object \"LevelMainCanvas\""), std::string::npos)
      << all;
}

}  // namespace
