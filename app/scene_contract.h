#pragma once
// The scene contract: the objects, children, components and clips the game's code finds by name
// and trusts to be there. `vetrik --check` runs these checks on every scene it loads, so a scene that
// would fail while played is found before anyone plays it. Each controller class that looks things up
// has a `static void check_contract(engine::Scene&, ContractReport&)` checking all its instances.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {
class Animation;
}

namespace vetrik {

class ContractReport {
 public:
  explicit ContractReport(std::string file) : file_(std::move(file)) {}

  // "file: /Path/Of/Object [Type]: message"
  void problem(const engine::SceneObject* at, std::string_view type, std::string_view message);

  // The direct child, or nullptr after reporting it missing.
  engine::SceneObject* need_child(engine::SceneObject& parent, std::string_view type, std::string_view child);
  // The object named anywhere in the scene (inactive ones too), or nullptr after reporting it.
  engine::SceneObject* need_object(engine::Scene& scene, const engine::SceneObject* asker, std::string_view type,
                                   std::string_view name);
  // The component on the object, or nullptr after reporting it missing.
  template <class T>
  T* need_component(engine::SceneObject& o, std::string_view type, std::string_view component_name) {
    T* c = o.get_component<T>();
    if (!c) problem(&o, type, "needs a " + std::string(component_name) + " component on " + o.path());
    return c;
  }
  // The object's animation player holds a clip of that name; reported otherwise.
  bool need_clip(engine::SceneObject& o, std::string_view type, std::string_view clip);

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::string file_;
  std::vector<std::string> problems_;
};

// The objects that carry a T, inactive ones included, in hierarchy order.
template <class T>
std::vector<engine::SceneObject*> objects_with(engine::Scene& scene) {
  std::vector<engine::SceneObject*> out;
  for (T* c : scene.components_of<T>(true)) out.push_back(&c->object());
  return out;
}

// Runs every controller's contract check on a loaded (not yet started) scene.
void check_scene_contract(engine::Scene& scene, ContractReport& report);

}  // namespace vetrik
