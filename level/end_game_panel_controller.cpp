/*
 * Judges a finished level once, keeps its award and shows it. start finds the level canvas, and
 * the first update turns that canvas's mistake count and restart flag into an award; a chain of
 * routines then stores it and plays the logo clips. The award and the store key both come from the
 * canvas, so without one the award is 0 and nothing is stored. The contract check reports the
 * missing objects and clips that the run-time code would pass over in silence.
 */
#include "level/end_game_panel_controller.h"

#include <string>

#include "app/level_image_controller.h"
#include "app/scene_contract.h"
#include "app/scene_numbers.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/key_value_store.h"
#include "engine/ui/button.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

namespace {

constexpr const char* kClipLogo1 = "StartGoldLogo";
constexpr const char* kClipLogo2 = "StartGoldLogo2";
constexpr const char* kClipLogo3 = "StartGoldLogo3";
constexpr const char* kContinueButton = "ContinueButton";

}  // namespace

// The restart flag matters only from 5 mistakes on: 1 gives 3 with or without it, 4 give 2 either
// way, 6 give 1 or with a restart 2, 8 give 0 or with a restart 2.
int EndGamePanelController::award(int kolOshibok, bool estRestart) {
  // The order of the tests is the rule: a restart lifts 5 or more mistakes to two logos.
  if (kolOshibok <= 1) return 3;
  if (kolOshibok <= 4 || estRestart) return 2;
  if (kolOshibok <= 7) return 1;
  return 0;
}

void EndGamePanelController::start() {
  _levelCanvasCtrl = LevelCanvasController::of_active_canvas(scene());
  if (_levelCanvasCtrl) _levelCanvasCtrl->ToEndGamePanel();
}

void EndGamePanelController::update() {
  if (_estEndGame) return;
  // Set before the work, so the following frames return at once and the award is not judged,
  // stored or played again.
  _estEndGame = true;
  if (scene().build_index() == scenes::kLastLevel)
    if (engine::SceneObject* continueButton = continue_button())
      if (auto* button = continueButton->get_component<engine::Button>()) button->set_interactable(false);
  // With no canvas there is nothing to judge: the award is 0, not the 3 that zero mistakes would
  // earn.
  const int kolvoLogo = _levelCanvasCtrl ? award(_levelCanvasCtrl->KolOshibok(), _levelCanvasCtrl->EstRestart()) : 0;
  start_routine(StartAnimationLogo(kolvoLogo));
}

engine::SceneObject* EndGamePanelController::continue_button() {
  // The dialogue box has a "ContinueButton" of its own: the panel's is looked for in the panel first.
  if (engine::SceneObject* own = object().find_descendant(kContinueButton)) return own;
  return scene().find(kContinueButton);
}

engine::Routine EndGamePanelController::StartAnimationLogo(int kolvoLogo) {
  // Stored ahead of the first wait, so the award does not depend on the clips being played to the
  // end.
  store_award(kolvoLogo);
  if (kolvoLogo >= 1) co_await play_logo(_imageLogo1, kClipLogo1, _salutLogo1);
  if (kolvoLogo >= 2) co_await play_logo(_imageLogo2, kClipLogo2, _salutLogo2);
  if (kolvoLogo >= 3) co_await play_logo(_imageLogo3, kClipLogo3, _salutLogo3);
}

engine::Routine EndGamePanelController::play_logo(engine::SceneObject* logo, const char* clip,
                                                  engine::SceneObject* salut) {
  auto* anim = logo ? logo->get_component<engine::Animation>() : nullptr;
  // A logo that is missing, has no Animation or cannot queue the clip ends this step without a
  // burst; the chain goes on with the next logo.
  if (!anim || !anim->play_queued(clip)) co_return;
  // The raw pointer is read again on later frames, so the logo's Animation has to outlive the
  // wait.
  co_await engine::wait_while([anim] { return anim->is_playing(); });
  // Not waited for: the burst must not hold back the next logo.
  if (auto* burst = salut ? salut->get_component<engine::Animation>() : nullptr) burst->play(kClipSalut);
}

void EndGamePanelController::store_award(int kolvoLogo) {
  auto* store = engine().find_service<engine::KeyValueStore>();
  if (!store || !_levelCanvasCtrl) return;
  // The best award is kept: a worse replay never lowers it, and a first finish is stored even at 0.
  const std::string key = LevelImageController::level_key(_levelCanvasCtrl->IndexLevel());
  // Stored 2 and new 1 leaves 2; stored 1 and new 3 writes 3; no key and new 0 writes 0, which is
  // why has is asked before get.
  if (!store->has(key) || store->get(key) < kolvoLogo) store->set(key, kolvoLogo);
}

void EndGamePanelController::reflect(engine::TypeBuilder<EndGamePanelController>& t) {
  // The canvas pointer and the once-only flag are not bound: both are filled at run time.
  t.field("_imageLogo1", &EndGamePanelController::_imageLogo1);
  t.field("_imageLogo2", &EndGamePanelController::_imageLogo2);
  t.field("_imageLogo3", &EndGamePanelController::_imageLogo3);
  t.field("_salutLogo1", &EndGamePanelController::_salutLogo1);
  t.field("_salutLogo2", &EndGamePanelController::_salutLogo2);
  t.field("_salutLogo3", &EndGamePanelController::_salutLogo3);
}

void EndGamePanelController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "EndGamePanelController";
  for (EndGamePanelController* c : scene.components_of<EndGamePanelController>(true)) {
    engine::SceneObject& o = c->object();
    if (auto* canvas = report.need_object(scene, &o, type, "LevelMainCanvas"))
      report.need_component<LevelCanvasController>(*canvas, type, "LevelCanvasController");
    struct Logo {
      engine::SceneObject* logo;
      const char* clip;
      engine::SceneObject* salut;
    };
    const Logo logos[] = {{c->_imageLogo1, kClipLogo1, c->_salutLogo1},
                          {c->_imageLogo2, kClipLogo2, c->_salutLogo2},
                          {c->_imageLogo3, kClipLogo3, c->_salutLogo3}};
    // Counts in step with the table, so that a message names the field, such as _imageLogo2 for
    // the second row.
    int number = 1;
    for (const Logo& l : logos) {
      if (!l.logo)
        report.problem(&o, type, "_imageLogo" + std::to_string(number) + " is not set");
      else
        report.need_clip(*l.logo, type, l.clip);
      if (!l.salut)
        report.problem(&o, type, "_salutLogo" + std::to_string(number) + " is not set");
      else
        report.need_clip(*l.salut, type, kClipSalut);
      ++number;
    }
    engine::SceneObject* button = nullptr;
    // The first match is kept and the panel itself does not count, even if it bears the button's
    // name.
    o.visit([&](engine::SceneObject& each) {
      if (!button && &each != &o && each.name() == kContinueButton) button = &each;
      return !button;
    });
    // The same order as continue_button: the panel's own button first, then one elsewhere in the
    // scene.
    if (!button) button = report.need_object(scene, &o, type, kContinueButton);
    if (button) report.need_component<engine::Button>(*button, type, "Button");
  }
}

}  // namespace vetrik
