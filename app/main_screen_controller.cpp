#include "app/main_screen_controller.h"

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/audio_music_controller.h"
#include "app/level_changer_controller.h"
#include "app/scene_contract.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/audio_source.h"
#include "engine/io/input.h"

namespace vetrik {

void MainScreenController::start() {
  // Whichever scene led here, the title takes no tap before its own fade-in has ended (the end of
  // the fade-in lifts the block).
  ApplicationController::DoNot(true);
  ApplicationController::InitLevel(engine(), LevelChangerController::of_scene(scene()), object().get_component<AudioController>(),
                                   object().get_component<AudioMusicController>());
  if (AudioMusicController* music = ApplicationController::AudioMusicCtrl()) music->PlaySound(0);
}

void MainScreenController::update() {
  if (ApplicationController::DoNot()) return;
  const auto* input = engine().find_service<engine::Input>();
  if (!input || !(input->pointer_down() || input->any_key_pressed())) return;
  // Blocked from here on, so the screen leaves once however often the player taps during the fade.
  ApplicationController::DoNot(true);
  if (AudioController* audio = ApplicationController::AudioCtrl()) audio->PlaySound(0);
  if (AudioMusicController* music = ApplicationController::AudioMusicCtrl()) music->EstStop(true);
  if (LevelChangerController* changer = ApplicationController::LevelChangeCtrl())
    changer->FadeToLevel(scene().build_index() + 1);
}

void MainScreenController::reflect(engine::TypeBuilder<MainScreenController>&) {}

void MainScreenController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "MainScreenController";
  for (MainScreenController* c : scene.components_of<MainScreenController>(true)) {
    engine::SceneObject& o = c->object();
    LevelChangerController::need_in(scene, o, type, report);
    auto* audio = report.need_component<AudioController>(o, type, "AudioController");
    if (audio && audio->AudioClips().empty())
      report.problem(&o, type, "the AudioController has no clips: the tap plays effect 0");
    if (auto* music = report.need_component<AudioMusicController>(o, type, "AudioMusicController")) {
      if (music->AudioMusic().empty()) report.problem(&o, type, "the AudioMusicController has no track 0 to play");
      // Both fall back to the source on their own object; sharing it, the click would cut the music.
      const engine::Component* own = o.get_component<engine::AudioSource>();
      const engine::Component* music_source = music->AudioSource() ? music->AudioSource() : own;
      const engine::Component* effect_source = audio && audio->AudioSource() ? audio->AudioSource() : own;
      if (audio && music_source && music_source == effect_source)
        report.problem(&o, type, "the music and the effects share one AudioSource: give the music its own");
    }
  }
}

}  // namespace vetrik
