#include "level/panel_start.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/data/type_registry.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

namespace {

constexpr std::string_view kNextFields[] = {"_nextPanel", "_nextPanelGO"};

// Whether a component of the object holds a panel reference, and the panel it names (or null).
bool next_panel(const engine::SceneObject& o, engine::SceneObject*& next) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::global();
  bool is_panel = false;
  next = nullptr;
  for (engine::Component* c : o.components()) {
    const engine::TypeInfo* info = registry.info_of(*c);
    if (!info) continue;
    for (std::string_view name : kNextFields) {
      const engine::FieldInfo* f = info->field(name);
      if (!f || f->type->kind != engine::FieldKind::ObjectRef) continue;
      is_panel = true;
      if (!next) next = *static_cast<engine::SceneObject**>(f->address(info->self(c)));
    }
  }
  return is_panel;
}

bool names(const engine::SceneObject& o, std::string_view panel) {
  return o.name() == panel || o.path() == panel || (panel.front() != '/' && o.path() == "/" + std::string(panel));
}

}  // namespace

std::vector<engine::SceneObject*> level_panels(const engine::Scene& scene) {
  std::vector<engine::SceneObject*> starts;
  scene.visit([&](engine::SceneObject& o) {
    engine::SceneObject* next = nullptr;
    if (!o.active_in_hierarchy()) return false;
    if (next_panel(o, next)) starts.push_back(&o);
    return true;
  });
  std::vector<engine::SceneObject*> chain;
  for (engine::SceneObject* panel : starts) {
    // A reference back to a panel already in the chain ends it, as the level would go round.
    while (panel && std::find(chain.begin(), chain.end(), panel) == chain.end()) {
      chain.push_back(panel);
      engine::SceneObject* next = nullptr;
      next_panel(*panel, next);
      panel = next;
    }
  }
  return chain;
}

bool open_level_at_panel(engine::Scene& scene, std::string_view panel, std::string& error) {
  const LevelCanvasController* canvas = LevelCanvasController::of_active_canvas(scene);
  if (!canvas) {
    error = "scene '" + scene.name() + "' is not a level (it has no LevelMainCanvas): it has no panels to open at";
    return false;
  }
  if (canvas->started()) {
    error = "level '" + scene.name() + "' has run already: it opens at a panel only before its first frame";
    return false;
  }
  const std::vector<engine::SceneObject*> chain = level_panels(scene);
  engine::SceneObject* target = nullptr;
  if (!panel.empty())
    for (engine::SceneObject* o : chain)
      if (!target && names(*o, panel)) target = o;
  if (!target) {
    std::string list;
    for (const engine::SceneObject* o : chain) list += (list.empty() ? "" : ", ") + o->name();
    error = "level '" + scene.name() + "' has no panel '" + std::string(panel) + "'; its panels: " +
            (list.empty() ? "none" : list);
    return false;
  }
  // Everything active now is a start of the chain; once they are put away the named panel is the
  // one the level is at.
  for (engine::SceneObject* o : chain)
    if (o != target && o->active_self()) o->set_active(false);
  target->set_active(true);
  return true;
}

}  // namespace vetrik
