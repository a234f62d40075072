// The dialogues of the real levels as they play: for every panel, the panel that follows it and the
// objects it brings on stage, and for every sentence shown, its speaker, side and clips, once the
// scene's speaker list has filled in what its short sentences leave out. The listing must stay what
// the levels played when every sentence was written out in full (tests/data/e2e/level_dialogues.txt);
// when a dialogue is changed on purpose, write the listing the failure prints into that file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/scene_numbers.h"
#include "dialogue/dialogue_panel_controller.h"
#include "dialogue/dialogue_speakers.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/game_test.h"

namespace {

std::string path_of(const engine::Animation* player) { return player ? player->object().path() : "none"; }

// One line for the panel, one for each sentence with text.
std::string listing(const engine::Scene& scene) {
  std::ostringstream out;
  out << scene.name() << "\n";
  const vetrik::DialogueSpeakers* speakers = vetrik::DialogueSpeakers::of(scene);
  for (vetrik::DialoguePanelController* panel : scene.components_of<vetrik::DialoguePanelController>(true)) {
    out << panel->object().path() << " -> " << (panel->NextPanel() ? panel->NextPanel()->path() : "none")
        << "; on stage:";
    const char* sep = " ";
    for (const vetrik::StartAnimationDialogue& g : panel->played_on_stage(speakers)) {
      out << sep << path_of(g.Anim()) << (g.SrazuStart() ? " at once" : "");
      const vetrik::Vec3& p = g.Position();
      if (p.x != 0.0f || p.y != 0.0f || p.z != 0.0f) out << " to (" << p.x << ", " << p.y << ", " << p.z << ")";
      sep = ", ";
    }
    out << "\n";
    const vetrik::Dialogue played = panel->played_dialogue(speakers);
    for (const vetrik::Sentence& s : played.Sentences()) {
      if (s.Text().empty()) continue;
      out << "  " << s.Name() << ", " << (s.EstRight() ? "right" : "left") << ":";
      sep = " ";
      for (const vetrik::AnimationDialogue& a : s.Anim()) {
        out << sep << path_of(a.Anim()) << " " << a.NameClip();
        sep = ", ";
      }
      out << (s.Events().empty() ? "" : " with events") << "\n";
    }
  }
  return out.str();
}

std::string read_file(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class LevelDialogues : public game_test::GameTest {
 protected:
  LevelDialogues() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}
};

TEST_F(LevelDialogues, EveryLevelPlaysWhatItsDialoguesPlayedWrittenOutInFull) {
  std::string all;
  for (int level : {vetrik::scenes::kFirstLevel, vetrik::scenes::kFirstLevel + 1, vetrik::scenes::kFirstLevel + 2}) {
    ASSERT_TRUE(h.load_scene(level)) << (h.errors().empty() ? "" : h.errors().front());
    all += listing(h.scene());
  }
  EXPECT_TRUE(all == read_file(VETRIK_TEST_DATA "/e2e/level_dialogues.txt")) << all;
}

}  // namespace
