#pragma once
// Fades and locks a whole subtree: its alpha multiplies everything drawn by its object and the
// object's descendants, and nested groups multiply. Interactable off makes the UI controls of the
// subtree ignore the pointer; blocks raycasts off lets the pointer pass through the subtree's
// graphics. A disabled group has no effect.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {

class SceneObject;

class TransparencyGroup : public Component {
 public:
  static inline const ComponentFamily family;
  using family_root = TransparencyGroup;
  TransparencyGroup() { join_family(family); }

  float alpha() const { return _alpha; }
  void set_alpha(float a) { _alpha = a; }
  bool interactable() const { return _interactable; }
  void set_interactable(bool i) { _interactable = i; }
  bool blocks_raycasts() const { return _blocksRaycasts; }
  void set_blocks_raycasts(bool b) { _blocksRaycasts = b; }

  // The product of the alpha of every enabled group on the object and its ancestors.
  static float alpha_at(const SceneObject& object);
  // False when an enabled group on the object or an ancestor is not interactable.
  static bool interactable_at(const SceneObject& object);
  // False when an enabled group on the object or an ancestor does not block raycasts.
  static bool blocks_raycasts_at(const SceneObject& object);

  static void reflect(TypeBuilder<TransparencyGroup>& t);

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine
