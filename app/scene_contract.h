#pragma once
// The scene contract: the objects, children, components and clips the game's code finds by name
// and trusts to be there. `vetrik --check` runs these checks on every scene it loads, so a scene that
// would fail while played is found before anyone plays it. Each controller class that looks things up
// has a `static void check_contract(engine::Scene&, ContractReport&)` checking all its instances,
// registered with the type (app/game_types.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {
class Animation;
struct AnimatorState;
}  // namespace engine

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
  // The clip of that name on the object's animation player that ends, and no later than the code
  // waits for it (seconds); a looping clip never ends, so the wait would never be over.
  void need_clip_within(engine::SceneObject& o, std::string_view type, std::string_view clip, float seconds);
  // The state the object's animator enters on the trigger (from some state or "any"), or nullptr
  // after reporting that the animator or the trigger is missing.
  const engine::AnimatorState* need_trigger(engine::SceneObject& o, std::string_view type, std::string_view trigger);
  // The state's clip ends no later than the code waits for it: not looping, at a speed above zero;
  // reported otherwise.
  void need_state_within(engine::SceneObject& o, std::string_view type, const engine::AnimatorState& state,
                         float seconds, std::string_view waited_by);

  // What a child must tap, or reach with the keyboard focus, can be reached: each item's collider
  // has a size, lies wholly inside the board (when one is given: its rect in the world) and the 16:9
  // picture, and no two items' colliders cover each other beyond a sliver (a tap on the shared part
  // reaches only one of them). `what` names the items in the report ("the heap").
  void need_reachable(const std::vector<engine::SceneObject*>& items, std::string_view type, std::string_view what,
                      const engine::SceneObject* board = nullptr);
  // The same for what is given by its rect in the world rather than a collider: what the code makes
  // at run time (the places of a picture's pieces), a UI button, an area the pointer acts on. Each
  // names itself in the report (`name`, "the list") at the object `at`; `min_side` above 0 also
  // refuses one narrower or lower than that (a button a finger must hit).
  struct Reach {
    const engine::SceneObject* at;
    std::string name;
    engine::Rect world;
  };
  void need_reachable(const std::vector<Reach>& items, std::string_view type, const engine::SceneObject* board = nullptr,
                      float min_side = 0);
  // What a child must tell apart differs: two entries with the same key (a picture's path, or a
  // text as it reads, case, spaces and ё aside) are reported as a guess. `what` names the items and
  // `by` what they are alike in ("the number tile", "picture").
  struct Told {
    const engine::SceneObject* at;
    std::string key;
  };
  void need_distinct(const std::vector<Told>& items, std::string_view type, std::string_view what, std::string_view by);
  // A proof given up at its bound: reported as undecided rather than passed or left running.
  void undecided(const engine::SceneObject* at, std::string_view type, std::string_view what);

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

using ContractCheck = void (*)(engine::Scene&, ContractReport&);

// Adds a type's check to those check_scene_contract runs, in the order added; a check added before
// is kept once (register_type adds them).
void add_contract_check(ContractCheck check);

// Runs every registered contract check on a loaded (not yet started) scene.
void check_scene_contract(engine::Scene& scene, ContractReport& report);

}  // namespace vetrik
