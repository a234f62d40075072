#pragma once
// The gas-molecule game in the real level scene: reaching it through the dialogue, finding its atom
// pictures by what they show, and drawing lines with the pointer as a child does.
#include <string>
#include <vector>

#include "app/scene_numbers.h"
#include "engine/io/key.h"
#include "engine/render/line_renderer.h"
#include "game/game_test.h"
#include "games/lines/atom_image_controller.h"
#include "games/lines/line.h"
#include "games/lines/molekula_gaz_game_controller.h"
#include "level/level_canvas_controller.h"

namespace molecule_test {

constexpr const char* kGame = "/MolekulaGazGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

enum class Kind { Central, Partner, Wrong };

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
  static Kind kind(engine::SceneObject* o) {
    const vetrik::Atom& a = atom(o).Atom();
    return !a.EstPrav() ? Kind::Wrong : a.EstOsnovnoy() ? Kind::Central : Kind::Partner;
  }
  // The n-th picture (in the game's order) of that kind.
  engine::SceneObject* picture(Kind k, int n = 0) {
    for (engine::SceneObject* o : game().AtomsImages())
      if (kind(o) == k && n-- == 0) return o;
    ADD_FAILURE() << "no such atom picture";
    return game().AtomsImages().front();
  }

  // Level 2 from its first sentence, read with Space up to the molecule's rules, closed with Return.
  // When the level's panels are put in order, only this changes.
  void reach_molecule() {
    load(5);
    for (int frame = 0; frame < 60 * 120 && !rules_ready(); frame += 12) {
      h.press_key(engine::Key::Space);
      h.step(10);
    }
    ASSERT_TRUE(rules_ready());
    h.press_key(engine::Key::Return);
    ASSERT_TRUE(step_until([&] { return !game().DoNot() && !vetrik::ApplicationController::DoNot(); }));
  }
  bool rules_ready() {
    auto* c = h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
    return c && active("/LevelMainCanvas/PravilaGamePanel") && c->PravilaIsReady() && active(kGame);
  }

  // A drag from one atom to another (or to a point), following the end atom as it drifts.
  void drag(engine::SceneObject* from, engine::SceneObject* to) { drag(from->world_position(), to); }
  void drag(engine::Vec2 from, engine::SceneObject* to, engine::Vec2 to_point = {}) {
    h.pointer_down(from);
    h.step();
    const auto end = [&] { return to ? to->world_position() : to_point; };
    h.pointer_move((from + end()) * 0.5f);
    h.step();
    h.pointer_move(end());
    h.step();
    h.pointer_up(end());
    h.step();
  }
  // The link lines under the game, in order.
  std::vector<engine::SceneObject*> lines() {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* o : object(kGame).children())
      if (o->compare_tag(vetrik::MolekulaGazGameController::kTagLine)) out.push_back(o);
    return out;
  }
  int sounds(int index) {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == index;
    return n;
  }
};

}  // namespace molecule_test
