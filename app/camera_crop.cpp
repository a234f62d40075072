#include "app/camera_crop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/scene_contract.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/display.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"

namespace vetrik {

namespace {

bool approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) < std::max(0.000001f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void CameraCrop::Reset() {
  _height = 0;
  _width = 0;
}

void CameraCrop::start() {
  // A full screen keeps the size recorded at the run's first scene. A desktop window is the
  // player's to size: setting a full screen there would throw the game out of its window after the
  // logo, so a windowed run records the window as it is now, in every scene.
  auto* display = engine().find_service<engine::Display>();
  const bool windowed = display && !display->fullscreen();
  if ((_height != 0 || _width != 0) && !windowed) {
    if (display) display->set_resolution(_width, _height, true);
  } else {
    const engine::Vec2 screen = engine::Camera::screen_size(engine());
    _height = static_cast<int>(std::lround(screen.y));
    _width = static_cast<int>(std::lround(screen.x));
  }
  // A screen of no height (a minimised window) scales by the width rather than dividing by zero.
  const bool wide = _height > 0 && _width / _height >= 2;
  if (_mainCanvas)
    if (auto* scaler = _mainCanvas->get_component<engine::CanvasScaler>()) scaler->set_match_width_or_height(wide ? 1.0f : 0.0f);
  _camera = object().get_component<engine::Camera>();
  UpdateCrop();
}

void CameraCrop::UpdateCrop() {
  viewport_ = {0, 0, 1, 1};
  // Without a size or an aspect there is nothing to fit: the whole screen, never a NaN viewport.
  if (_width <= 0 || _height <= 0 || !(_targetAspect.x > 0) || !(_targetAspect.y > 0)) return;
  const float s = static_cast<float>(_width) / static_cast<float>(_height);
  const float t = _targetAspect.x / _targetAspect.y;
  if (approximately(s, t)) return;
  if (s > t) {
    const float w = t / s;
    viewport_ = {(1 - w) * 0.5f, 0, w, 1};
  } else {
    const float h = s / t;
    viewport_ = {0, (1 - h) * 0.5f, 1, h};
  }
}

void CameraCrop::reflect(engine::TypeBuilder<CameraCrop>& t) {
  t.field("_targetAspect", &CameraCrop::_targetAspect, engine::Vec2{16, 9});
  t.field("_mainCanvas", &CameraCrop::_mainCanvas);
  t.op("UpdateCrop", &CameraCrop::UpdateCrop);
}

void CameraCrop::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "CameraCrop";
  for (CameraCrop* c : scene.components_of<CameraCrop>(true)) {
    engine::SceneObject& o = c->object();
    report.need_component<engine::Camera>(o, type, "Camera");
    if (c->_mainCanvas) report.need_component<engine::CanvasScaler>(*c->_mainCanvas, type, "CanvasScaler");
    if (!(c->_targetAspect.x > 0) || !(c->_targetAspect.y > 0))
      report.problem(&o, type, "_targetAspect needs a positive width and height");
  }
}

}  // namespace vetrik
