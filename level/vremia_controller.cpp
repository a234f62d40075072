#include "level/vremia_controller.h"

#include <cmath>

#include "app/application_controller.h"
#include "app/scene_contract.h"
#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "level/level_canvas_controller.h"
#include "level/panel_bar.h"
#include "level/text_justified.h"

namespace vetrik {

namespace {

constexpr const char* kType = "VremiaController";
// The clock counts sixtieths of a second.
constexpr double kTicksPerHour = 216000;
constexpr double kTicksPerMinute = 3600;
constexpr double kTicksPerSecond = 60;

}  // namespace

void VremiaController::start() {
  _levelCanvasCtrl = LevelCanvasController::of_active_canvas(scene());
  _spiteBack = object().find_child("SpriteBack");
  _vremiaText = object().find_child("VremiaText");
  set_label(kZeroTime);
}

void VremiaController::InitVremiaPanel() {
  _vremia = 0;
  _sec = 0;
  _speed = 60;
  _minText.clear();
  _secText.clear();
  _msecText.clear();
  _secVsegoText.clear();
}

void VremiaController::set_label(const std::string& text) { vetrik::set_label(_vremiaText, text); }

void VremiaController::update() {
  if (!ApplicationController::DoNot() && _levelCanvasCtrl && _levelCanvasCtrl->GameIsStart()) run_clock();
  // The target uses the seconds and the limit as they were before this frame's slide.
  const float sec = _sec;
  const float vsegoSec = _vsegoSec;
  if (!_spiteBack) return;
  slide_bar(*_spiteBack, _destanation, _dist, _counter, _lineDrawSpeed);
  // Before any timer game no time is allowed: no fraction to show, the bar stands.
  _destanation = bar_target(*_spiteBack, sec / vsegoSec);
}

// The "00" pattern rounds to the nearest whole number, so the sixtieths may read "60" for an
// instant; the minutes and seconds are rounded down first.
void VremiaController::run_clock() {
  _vremia += engine().time().delta_time() * _speed;
  const double v = _vremia;
  _minText = engine::format_two_digits(std::floor(std::fmod(v, kTicksPerHour) / kTicksPerMinute));
  _secVsegoText = _secText.empty() ? "00" : _secText;
  _secText = engine::format_two_digits(std::floor(std::fmod(v, kTicksPerMinute) / kTicksPerSecond));
  _msecText = engine::format_two_digits(std::fmod(v, kTicksPerSecond));
  set_label(_minText + ":" + _secText + ":" + _msecText);
  if (_secText != _secVsegoText) _sec += 1;
}

void VremiaController::reflect(engine::TypeBuilder<VremiaController>&) {}

void VremiaController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (VremiaController* c : scene.components_of<VremiaController>(true)) {
    engine::SceneObject& panel = c->object();
    report.need_object(scene, &panel, kType, "LevelMainCanvas");
    if (auto* label = report.need_child(panel, kType, "VremiaText"))
      report.need_component<engine::Text>(*label, kType, "Text");
    report.need_child(panel, kType, "SpriteBack");
    report.need_clip(panel, kType, "VremiaStartAnim");
    report.need_clip(panel, kType, "VremiaEndAnim");
  }
}

}  // namespace vetrik
