#pragma once
// The dialogue fixture content (tests/data/game/dialogue) through the headless harness: the opening
// story (build 3), a chain of panels, and what a player sees of the dialogue box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "app/level_changer_controller.h"
#include "games/register_game_types.h"
#include "app/scene_contract.h"
#include "dialogue/cut_scene_controller.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_panel_controller.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/data/type_registry.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "platform/headless/harness.h"

namespace dialogue_test {

inline constexpr int kStoryScene = 3;
inline constexpr int kAfterStoryScene = 4;

inline constexpr const char* kBox = "/ImageDialogue";
inline constexpr const char* kContinue = "/ImageDialogue/ContinueButton";
inline constexpr const char* kName = "/ImageDialogue/NameText";
inline constexpr const char* kText = "/ImageDialogue/DialogueText";
inline constexpr const char* kPlayer = "/DialogueController";
inline constexpr const char* kCanvas = "/CutSceneCanvas";

// Bound to sentences' event lists: records, for each call, what the dialogue box showed right then.
class EventProbe : public engine::Component {
 public:
  struct Call {
    std::string tag;
    std::string shown;
    std::string name;
  };
  std::vector<Call> calls;

  void Record(const std::string& tag) {
    auto label = [this](const char* path) {
      engine::SceneObject* o = scene().find_path(path);
      return o ? o->get_component<engine::Text>()->text() : std::string("<missing>");
    };
    calls.push_back({tag, label(kText), label(kName)});
  }
  int count(const std::string& tag) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.tag == tag; }));
  }

  static void reflect(engine::TypeBuilder<EventProbe>& t) { t.op("Record", &EventProbe::Record); }
};

class DialogueFixture : public game_test::GameTest {
 protected:
  DialogueFixture() : GameTest(game_test::content_options(VETRIK_TEST_DATA "/game/dialogue")) {
    engine::TypeRegistry::global().add<EventProbe>("EventProbe");
  }
  // A scene file played as the opening story would be, not yet started, so that a test may change
  // its content first; start() runs its first frame.
  void load_as_story(const std::string& file) {
    ASSERT_TRUE(h.load_scene_file(file)) << (h.errors().empty() ? "" : h.errors().front());
    h.scene().set_build_index(kStoryScene);
  }
  void start() { h.step(); }

  double now() { return h.engine().time().time(); }
  float frame() { return h.engine().time().delta_time(); }

  std::string shown() { return label(kText); }
  std::string name() { return label(kName); }
  float name_x() { return object(kName).local_position().x; }
  std::string box_picture() {
    const auto& sprite = object(kBox).get_component<engine::Image>()->sprite();
    return sprite ? sprite->path() : std::string();
  }
  bool continue_shown() { return active(kContinue); }
  engine::Animation& player_of(const std::string& path) { return *object(path).get_component<engine::Animation>(); }
  bool playing(const std::string& path, const std::string& clip) { return player_of(path).is_playing(clip); }
  engine::Animator& canvas_animator(const std::string& path = kCanvas) {
    return *object(path).get_component<engine::Animator>();
  }
  vetrik::DialogueController& player() { return *h.component<vetrik::DialogueController>(kPlayer); }
  vetrik::CutSceneController& cut_scene() { return *h.component<vetrik::CutSceneController>(kCanvas); }
  vetrik::DialoguePanelController& panel(const std::string& path) {
    return *h.component<vetrik::DialoguePanelController>(path);
  }
  EventProbe& probe() { return *h.component<EventProbe>("/Probe"); }
  // Sound 0 of the dialogue player's AudioController, however often it was played.
  int advance_sounds() {
    return static_cast<int>(std::count_if(h.sounds().begin(), h.sounds().end(), [](const engine::AudioPlay& p) {
      return p.source_path == kPlayer && p.index == 0;
    }));
  }

  // Until the first sentence has begun to be typed.
  void wait_for_first_sentence() { ASSERT_TRUE(step_until([&] { return !shown().empty(); })); }
  // Until the sentence being typed is fully shown.
  void wait_until_complete() { ASSERT_TRUE(step_until([&] { return continue_shown(); })); }

  static std::string joined(const vetrik::ContractReport& r) {
    std::string out;
    for (const auto& p : r.problems()) out += p + "\n";
    return out;
  }
};

}  // namespace dialogue_test
