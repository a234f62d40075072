#pragma once
// The find-the-differences game in its trial level (tests/data/game/find_differences/), played from
// the real content: a copy of the content folder, made once per test program, with the trial level
// among its scenes. start_game reaches the game as a child does, through the dialogue before it.
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/math.h"
#include "game/level_play.h"
#include "games/find/naiti_otlichiia_game_controller.h"
#include "platform/headless/harness.h"

namespace find_differences_level {

inline constexpr const char* kScene = "scenes/find_differences_level.yaml";
inline constexpr const char* kGame = "/NaitiOtlichiiaGame";
inline constexpr int kOtlichiia = 5;

inline const std::filesystem::path& trial_file() {
  static const std::filesystem::path file = VETRIK_TEST_DATA "/game/find_differences/find_differences_level.yaml";
  return file;
}

// The real content with the trial level added, in a folder of its own that outlives each test (the
// tests' temporary folders are named after the test that makes them) and goes at the program's exit.
inline const std::filesystem::path& content() {
  struct Copy {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vetrik-find-differences-" + std::to_string(::getpid()));
    std::filesystem::path root = dir / "content";
    Copy() {
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
      std::filesystem::copy(VETRIK_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
      std::filesystem::copy_file(trial_file(), root / kScene);
    }
    ~Copy() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  };
  static const Copy copy;
  return copy.root;
}

// A difference's mark on the left or the right picture.
inline std::string mark(int index, bool left = true) {
  return std::string(kGame) + (left ? "/Left/Otlichie" : "/Right/Otlichie") + std::to_string(index);
}

// A point of the left picture off every mark: its lower right corner, inside the frame.
inline engine::Vec2 miss_point(engine::Harness& h) {
  const engine::SceneObject* left = h.find(std::string(kGame) + "/Left");
  const engine::Vec2 c = left->world_position();
  const engine::Vec2 size = left->rect_size();
  return {c.x + size.x / 2 - 40, c.y - size.y / 2 + 40};
}

// From the trial level's start to the game taking taps: the dialogue read, the rules closed.
inline bool start_game(engine::Harness& h) {
  if (!level_play::read_dialogue_until(h, [&] { return level_play::active(h, kGame) && level_play::rules_ready(h); }))
    return false;
  if (!level_play::close_rules(h)) return false;
  auto* game = h.component<vetrik::NaitiOtlichiiaGameController>(kGame);
  return level_play::step_until(h, [&] { return game && !game->DoNot(); });
}

// Taps every difference on the left picture, each once, with the time a tap's reaction takes; true
// once the game has ended.
inline bool win(engine::Harness& h) {
  for (int i = 1; i <= kOtlichiia; ++i) {
    if (!h.tap(mark(i))) return false;
    h.step_seconds(1.1f);
  }
  return level_play::step_until(h, [&] { return !level_play::active(h, kGame); }, 300);
}

}  // namespace find_differences_level
