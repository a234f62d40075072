/*
 * Keeps a mini-game's count against its limit and turns each new count into a label text and a bar
 * target. The counting operations are registered by name so that clip events can call them; update
 * then moves the bar towards the stored target frame by frame. Children and canvas are looked up
 * in start, and whatever is absent is skipped, so a bare panel still counts. The contract check
 * confirms that the counting clips carry their events early enough.
 */
#include "level/oshibki_controller.h"

#include "app/scene_contract.h"
#include "engine/anim/animation.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "level/level_canvas_controller.h"
#include "level/panel_bar.h"
#include "level/text_justified.h"

namespace vetrik {

namespace {

constexpr const char* kType = "OshibkiController";

// The clip must count before the game's own reaction is over, which it tests right after.
void need_early_event(ContractReport& report, engine::SceneObject& panel, const char* clip_name, const char* call) {
  auto* anim = panel.get_component<engine::Animation>();
  if (!anim) return;
  auto clip = anim->get_clip(clip_name);
  if (!clip) return;
  // An event may name the call alone or with the type in front: "Oshibka" or
  // "OshibkiController.Oshibka".
  const std::string qualified = std::string(kType) + "." + call;
  for (const engine::AnimationEvent& ev : clip->events) {
    if (ev.call != call && ev.call != qualified) continue;
    // Time 0 has its own test because in a zero-length clip 0 < 0 would fail. In a 1 s clip an
    // event at 0.4 s passes and one at 0.5 s is reported; the first matching event decides.
    if (ev.time == 0 || ev.time < clip->length / 2) return;
    report.problem(&panel, kType,
                   "the clip \"" + std::string(clip_name) + "\" calls " + call + " at " + engine::format_default(ev.time) +
                       " s, after its middle: the game tests the count before that");
    return;
  }
  report.problem(&panel, kType,
                 "the clip \"" + std::string(clip_name) + "\" has no animation event calling " + call + ": nothing counts");
}

}  // namespace

void OshibkiController::start() {
  _levelCanvasCtrl = LevelCanvasController::of_active_canvas(scene());
  _spiteBack = object().find_child("SpriteBack");
  _kolvoText = object().find_child("KolvoText");
  _text = object().find_child("Text");
}

std::string OshibkiController::count_text() const {
  return std::to_string(_kolvoOshibok) + "/" + std::to_string(_kolvoOshibokVsego);
}

void OshibkiController::RefreshText(const std::string& text) {
  set_label(_text, text);
  set_label(_kolvoText, count_text());
}

// With 2 of 5 used, the bar's target becomes x = 0.4 * 3.15 = 1.26.
void OshibkiController::count_one() {
  ++_kolvoOshibok;
  // Without a limit there is no fraction to show: the bar stays where it is.
  if (_spiteBack)
    _destanation = bar_target(*_spiteBack, static_cast<float>(_kolvoOshibok) / static_cast<float>(_kolvoOshibokVsego));
  // The share starts again from zero, so each new count sets the bar off slowly, even in
  // mid-slide.
  _counter = 0;
  set_label(_kolvoText, count_text());
}

void OshibkiController::Oshibka() {
  if (_levelCanvasCtrl) _levelCanvasCtrl->KolOshibok(_levelCanvasCtrl->KolOshibok() + 1);
  count_one();
}

void OshibkiController::Nagatie() {
  count_one();
  // Equality charges the level once: with a limit of 3, taps 1 and 2 add nothing, tap 3 adds one
  // and tap 4 adds nothing.
  if (_kolvoOshibok == _kolvoOshibokVsego && _levelCanvasCtrl)
    _levelCanvasCtrl->KolOshibok(_levelCanvasCtrl->KolOshibok() + 1);
}

// Each frame the bar covers a growing share of what is left, until what is left is no more than
// that share.
void OshibkiController::update() {
  if (_destanation == engine::Vec2{} || !_spiteBack) return;
  slide_bar(*_spiteBack, _destanation, _dist, _counter, _lineDrawSpeed);
}

void OshibkiController::reflect(engine::TypeBuilder<OshibkiController>& t) {
  t.op("Oshibka", &OshibkiController::Oshibka);
  t.op("Nagatie", &OshibkiController::Nagatie);
}

void OshibkiController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (OshibkiController* c : scene.components_of<OshibkiController>(true)) {
    engine::SceneObject& panel = c->object();
    report.need_object(scene, &panel, kType, "LevelMainCanvas");
    for (const char* name : {"Text", "KolvoText"})
      if (auto* label = report.need_child(panel, kType, name))
        report.need_component<engine::Text>(*label, kType, "Text");
    report.need_child(panel, kType, "SpriteBack");
    for (const char* clip : {"OshibkaStartAnim", "OshibkaAnim", "NagatieAnim", "OshibkaEndAnim"})
      report.need_clip(panel, kType, clip);
    need_early_event(report, panel, "OshibkaAnim", "Oshibka");
    need_early_event(report, panel, "NagatieAnim", "Nagatie");
  }
}

}  // namespace vetrik
