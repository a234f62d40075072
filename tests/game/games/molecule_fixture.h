#pragma once
// The gas-molecule game in the real level scene: the level opened at it, finding its atom
// pictures by what they show, and drawing lines with the pointer as a child does.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/key.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_test.h"
#include "game/level2_play.h"
#include "games/lines/atom_image_controller.h"
#include "games/common/line.h"
#include "games/lines/molekula_gaz_game_controller.h"
#include "level/level_canvas_controller.h"

namespace molecule_test {

constexpr const char* kGame = "/MolekulaGazGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr const char* kBoard = "/MolekulaGazGame/BackImage";
// The board picture's light field lies this many pixels inside its edges, within its frame.
constexpr float kBoardFrame = 24;

using Kind = level2_play::Atom;

class MoleculeFixture : public game_test::GameTest {
 protected:
  MoleculeFixture() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}
  ~MoleculeFixture() override {
    vetrik::Line::DelLine(false);
    vetrik::Line::LineDrawSpeed(0);
  }

  vetrik::MolekulaGazGameController& game() { return *h.component<vetrik::MolekulaGazGameController>(kGame); }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  static vetrik::AtomImageController& atom(engine::SceneObject* o) {
    return *o->get_component<vetrik::AtomImageController>();
  }
  // The n-th picture (in the game's order) of that kind.
  engine::SceneObject* picture(Kind k, int n = 0) {
    engine::SceneObject* o = level2_play::atom_picture(h, k, n);
    if (o) return o;
    ADD_FAILURE() << "no such atom picture";
    return game().AtomsImages().front();
  }

  // Level 2 opened at the molecule, its rules closed with Return.
  void reach_molecule() { ASSERT_TRUE(level2_play::reach(h, level2_play::Game::Molecule)); }
  bool rules_ready() { return panel_play::rules_ready(h) && active(kGame); }

  // A drag from one atom to another (or to a point), following the end atom as it drifts.
  void drag(engine::SceneObject* from, engine::SceneObject* to) { drag(from->world_position(), to); }
  void drag(engine::Vec2 from, engine::SceneObject* to, engine::Vec2 to_point = {}) {
    panel_play::drag(h, from, [&] { return to ? to->world_position() : to_point; });
  }
  // The link lines under the game, in order.
  std::vector<engine::SceneObject*> lines() {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* o : object(kGame).children())
      if (o->compare_tag(vetrik::MolekulaGazGameController::kTagLine)) out.push_back(o);
    return out;
  }
  // How far (in world units) the atom's ball reaches over each side of the board's light field, in
  // the order left, right, bottom, top; negative while it stays inside by that much.
  std::vector<float> overshoot(engine::SceneObject* atom) {
    engine::SceneObject& board = object(kBoard);
    const auto& sprite = board.get_component<engine::SpriteRenderer>()->sprite();
    const engine::Vec2 half{static_cast<float>(sprite->texture_width()) / 2 - kBoardFrame,
                            static_cast<float>(sprite->texture_height()) / 2 - kBoardFrame};
    const engine::Vec2 a = board.transform_point(-half), b = board.transform_point(half);
    const auto [left, right] = std::minmax(a.x, b.x);
    const auto [bottom, top] = std::minmax(a.y, b.y);
    const auto& ball = *atom->get_component<engine::CircleCollider>();
    const engine::Vec2 c = ball.world_center();
    const float r = ball.world_radius();
    return {left - (c.x - r), c.x + r - right, bottom - (c.y - r), c.y + r - top};
  }
  int sounds(int index) {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == index;
    return n;
  }
};

}  // namespace molecule_test
