#pragma once
// Finding Vetrik under the snow, played as a child plays it through the headless harness. For now
// the game lives in a trial level (tests/data/game/find/find_level.yaml) laid into a copy of the real
// content folder; reaching it is the one step that changes once level 1 plays it among its games.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/level_play.h"
#include "games/find/naiti_vetrika_game_controller.h"
#include "games/find/sneg_image_controller.h"

namespace find_play {

inline constexpr const char* kGame = "/NaitiVetrikaGamePanel";
inline constexpr const char* kTrialScene = "scenes/find_level.yaml";

// The real content with the trial level among its scenes, copied once for the whole program (a test
// program or a benchmark) into a folder of its own, which goes when the program ends. Its name is
// the process's, not the running test's: a test that copies the content again gets a folder of its own.
inline const std::filesystem::path& trial_content() {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vetrik-find-trial-" + std::to_string(::getpid()));
    Folder() {
      std::filesystem::remove_all(path);
      std::filesystem::create_directories(path);
      std::filesystem::copy(VETRIK_CONTENT_DIR, path / "content", std::filesystem::copy_options::recursive);
      std::filesystem::copy_file(VETRIK_TEST_DATA "/game/find/find_level.yaml", path / "content" / kTrialScene);
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  static const std::filesystem::path root = folder.path / "content";
  return root;
}

inline vetrik::NaitiVetrikaGameController* game(engine::Harness& h) {
  return h.component<vetrik::NaitiVetrikaGameController>(kGame);
}
inline vetrik::SnegImageController* heap(engine::SceneObject* o) {
  return o ? o->get_component<vetrik::SnegImageController>() : nullptr;
}

// From the level's first sentence: the dialogue read to the game's rules, the rules closed, the
// heaps taking taps.
inline bool reach(engine::Harness& h) {
  if (!level_play::read_dialogue_until(h, [&] { return level_play::active(h, kGame) && level_play::rules_ready(h); }))
    return false;
  if (!level_play::close_rules(h)) return false;
  auto* g = game(h);
  return g && level_play::step_until(h, [&] { return !g->DoNot() && !vetrik::ApplicationController::DoNot(); });
}

// The first heap, in the order of the layout, that hides Vetrik (or that does not); nullptr if none.
inline engine::SceneObject* heap_where(engine::Harness& h, bool vetrik) {
  for (engine::SceneObject* o : game(h)->sneg_images())
    if (heap(o)->Sneg().EstPrav() == vetrik && !heap(o)->EstVybran()) return o;
  return nullptr;
}

// Taps a heap as a child does and lets the reaction second pass.
inline bool open(engine::Harness& h, engine::SceneObject* o) {
  if (!o) return false;
  h.tap(engine::Harness::centre_of(*o));
  h.step_seconds(1.1f);
  return true;
}

// Opens the heap that hides Vetrik, at the first tap; true once the game has ended.
inline bool win(engine::Harness& h) {
  return open(h, heap_where(h, true)) &&
         level_play::step_until(h, [&] { return !level_play::active(h, kGame); }, 300);
}

}  // namespace find_play
