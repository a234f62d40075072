#include "app/register_game_types.h"

#include "app/audio_controller.h"
#include "app/audio_music_controller.h"
#include "app/level_changer_controller.h"
#include "app/mute_controller.h"
#include "engine/data/type_registry.h"

namespace vetrik {

void register_game_types() {
  auto& r = engine::TypeRegistry::global();
  // Application and scene flow.
  r.add<LevelChangerController>("LevelChangerController");
  r.add<AudioController>("AudioController");
  r.add<AudioMusicController>("AudioMusicController");
  r.add<MuteController>("MuteController");
  // Level shell: rules and justified text.
  // Level shell: canvas, counter and clock.
  // Mini-game base.
  // Answer-choice games.
}

}  // namespace vetrik
