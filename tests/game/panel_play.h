#pragma once
// A level's panels played as a child plays them, through the headless harness: dialogues read with
// Space, rules closed with Return, a game's panel brought to taking input; and a level opened at one
// of its panels (level/panel_start.h), as if the panels before it had been played, so that a test or
// a benchmark of a game starts at the game, whatever the dialogues and games before it hold.
// Each step says whether it worked; it never fails a test by itself, so benchmarks use it too.
#include <functional>
#include <string>

#include "app/application_controller.h"
#include "engine/core/engine.h"
#include "engine/io/key.h"
#include "games/common/game_controller.h"
#include "level/level_canvas_controller.h"
#include "level/panel_start.h"
#include "platform/headless/harness.h"

namespace panel_play {

inline bool active(engine::Harness& h, const std::string& path) {
  engine::SceneObject* o = h.find(path);
  return o && o->active_in_hierarchy();
}
inline bool step_until(engine::Harness& h, const std::function<bool()>& done, int max_frames = 900) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    h.step();
  }
  return done();
}

// The level of that build number loaded and opened at the panel (a path as the games' tables write
// them), its first frame not run yet. A test loading directly restores the time scale a scene change
// would have.
inline bool open_at(engine::Harness& h, int level, const std::string& panel) {
  h.engine().time().set_time_scale(1);
  std::string error;
  return h.load_scene(level) && vetrik::open_level_at_panel(h.scene(), panel, error);
}

// Reads the dialogue as a child does who presses Space whenever the sentence is complete (and
// sometimes while it is still typing, to see it all at once), until the condition holds.
inline bool read_dialogue_until(engine::Harness& h, const std::function<bool()>& done, int max_frames = 60 * 120) {
  for (int frame = 0; frame < max_frames; frame += 12) {
    if (done()) return true;
    h.press_key(engine::Key::Space);
    h.step(10);
  }
  return done();
}

// The rules panel is up and may be closed.
inline bool rules_ready(engine::Harness& h) {
  auto* canvas = h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  return canvas && active(h, "/LevelMainCanvas/PravilaGamePanel") && canvas->PravilaIsReady();
}
// Closes the rules with Return, as the keyboard shortcut allows, once they may be closed.
inline bool close_rules(engine::Harness& h) {
  if (!step_until(h, [&] { return rules_ready(h); })) return false;
  h.press_key(engine::Key::Return);
  return !active(h, "/LevelMainCanvas/PravilaGamePanel");
}

// From a dialogue (or the end of the game before, or the level opened at the game) to the game of
// that panel taking input: the dialogue read to the game's rules, the rules closed, and whatever the
// game plays first (the cards' peek) over.
inline bool start_panel(engine::Harness& h, const std::string& game_panel) {
  if (!read_dialogue_until(h, [&] { return active(h, game_panel) && rules_ready(h); })) return false;
  if (!close_rules(h)) return false;
  auto* game = h.component<vetrik::GameController>(game_panel);
  return game && step_until(h, [&] { return !game->DoNot() && !vetrik::ApplicationController::DoNot(); }, 60 * 6);
}

// The gold logos of the end-of-level panel that have come in.
inline int logos_shown(engine::Harness& h) {
  int n = 0;
  for (const char* logo : {"GoldLogo1", "GoldLogo2", "GoldLogo3"}) {
    const engine::SceneObject* o = h.find(logo);
    n += o && o->active_in_hierarchy() && o->local_scale().x > 0.99f;
  }
  return n;
}

// A drag from a point to where the end is at each frame, following a drifting piece.
inline void drag(engine::Harness& h, engine::Vec2 from, const std::function<engine::Vec2()>& end) {
  h.pointer_down(from);
  h.step();
  h.pointer_move((from + end()) * 0.5f);
  h.step();
  h.pointer_move(end());
  h.step();
  h.pointer_up(end());
  h.step();
}
inline void drag(engine::Harness& h, engine::SceneObject* from, engine::SceneObject* to) {
  drag(h, from->world_position(), [to] { return to->world_position(); });
}

}  // namespace panel_play
