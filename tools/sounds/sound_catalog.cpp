/*
 * Ties each output file name to the function that renders it in one constant table, which callers
 * can walk whole or search by name; nothing is rendered until an entry's function is called.
 */
#include "tools/sounds/sound_catalog.h"

#include <array>

#include "tools/sounds/effects.h"
#include "tools/sounds/music.h"

namespace vetrik::sounds {

namespace {

// Keep in step with the list of outputs in tools/sounds/CMakeLists.txt.
constexpr std::array<SoundInfo, 14> catalog{{
    {"press.wav", false, render_press},
    {"release.wav", false, render_release},
    {"right.wav", false, render_right},
    {"wrong.wav", false, render_wrong},
    {"star.wav", false, render_star},
    {"win.wav", false, render_win},
    {"page.wav", false, render_page},
    {"whoosh.wav", false, render_whoosh},
    {"locked.wav", false, render_locked},
    {"music_title.wav", true, render_title_music},
    {"music_level1.wav", true, render_level1_music},
    {"music_level2.wav", true, render_level2_music},
    {"music_level3.wav", true, render_level3_music},
    {"music_level4.wav", true, render_level4_music},
}};

}  // namespace

std::span<const SoundInfo> sound_catalog() { return catalog; }

// The pointer leads into the static table, so it stays valid and must not be freed; an unknown or
// empty name gives null.
const SoundInfo* find_sound(std::string_view name) {
  for (const SoundInfo& s : catalog) {
    // Dropping four characters assumes a ".wav"-length ending: "press.wav" has nine, leaving
    // "press".
    const std::string_view stem = s.file_name.substr(0, s.file_name.size() - 4);
    if (name == s.file_name || name == stem) return &s;
  }
  return nullptr;
}

}  // namespace vetrik::sounds
