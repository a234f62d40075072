/*
 * Ties a dialogue piece to the canvas controller that serves its scene, and tells it when its own
 * collider was tapped. The scene's build index picks one of two canvases by name, so a lookup sets
 * at most one relay and callers act on whichever pointer is not null. The check functions make the
 * same choice, but report a missing object or component instead of handing back pointers.
 */
#include "dialogue/dialogue_relay.h"

#include <string>

#include "app/application_controller.h"
#include "app/scene_contract.h"
#include "app/scene_numbers.h"
#include "dialogue/cut_scene_controller.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

bool is_cut_scene(const engine::Scene& scene) { return scene.build_index() == scenes::kStory; }

void find_dialogue_relay(const engine::Scene& scene, LevelCanvasController*& level, CutSceneController*& cut) {
  // Clearing both first means a missing canvas, or one without its controller, leaves the caller
  // with null rather than a stale pointer.
  level = nullptr;
  cut = nullptr;
  if (is_cut_scene(scene)) {
    if (engine::SceneObject* o = ApplicationController::GetGameObjectInScene(scene, kCutSceneCanvas))
      cut = o->get_component<CutSceneController>();
  } else if (engine::SceneObject* o = ApplicationController::GetGameObjectInScene(scene, kLevelMainCanvas)) {
    level = o->get_component<LevelCanvasController>();
  }
}

bool tapped_own_box(const engine::Component& self) {
  const auto* input = self.engine().find_service<engine::Input>();
  if (!input) return false;
  const engine::Vec2 world = engine::Camera::main_screen_to_world(self.scene(), input->pointer_position());
  if (ApplicationController::DoNot() || !input->pointer_down()) return false;
  const auto* own = self.object().get_component<engine::BoxCollider>();
  // Comparing the hit with our own box lets a collider lying on top take the tap. The null test on
  // own keeps an object without a box from matching a null hit.
  return own && engine::collider_under_point(self.scene(), world) == own;
}

void check_dialogue_relay(engine::Scene& scene, const engine::SceneObject& asker, std::string_view type,
                          ContractReport& report) {
  engine::SceneObject* cut = scene.find_any(kCutSceneCanvas);
  engine::SceneObject* level = scene.find_any(kLevelMainCanvas);
  // Checked outside the build list, the scene shows what it is by its canvas.
  const bool cut_scene = scene.build_index() < 0 ? cut && !level : is_cut_scene(scene);
  // With a build index of -1, a scene holding only the cut-scene canvas is checked for that one;
  // holding both or neither, it is held to the level canvas.
  if (cut_scene) {
    if (auto* o = report.need_object(scene, &asker, type, kCutSceneCanvas))
      report.need_component<CutSceneController>(*o, type, "CutSceneController");
  } else if (auto* o = report.need_object(scene, &asker, type, kLevelMainCanvas)) {
    report.need_component<LevelCanvasController>(*o, type, "LevelCanvasController");
  }
}

void check_tap_handlers(engine::Scene& scene, const std::vector<engine::SceneObject*>& handlers, std::string_view type,
                        ContractReport& report) {
  for (engine::SceneObject* o : handlers) {
    report.need_component<engine::BoxCollider>(*o, type, "BoxCollider");
    check_dialogue_relay(scene, *o, type, report);
  }
}

}  // namespace vetrik
