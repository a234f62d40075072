#pragma once
// Every sound the game uses, by the file name it has under content/sounds/.
#include <span>
#include <string_view>

#include "tools/sounds/synth.h"

namespace vetrik::sounds {

struct SoundInfo {
  std::string_view file_name;  // "press.wav"
  bool loops = false;          // music: its end joins its start
  Samples (*render)() = nullptr;
};

std::span<const SoundInfo> sound_catalog();

// The sound called `name`, with or without its ".wav"; nullptr when there is none.
const SoundInfo* find_sound(std::string_view name);

}  // namespace vetrik::sounds
