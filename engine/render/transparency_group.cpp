/*
 * Combines the transparency groups above an object on demand, with nothing cached, so a changed
 * group counts at the next query. Each query walks from the object itself up to the root.
 */
#include "engine/render/transparency_group.h"

#include "engine/core/scene_object.h"

namespace engine {

namespace {

// Whether every enabled group on the object and its ancestors passes the test.
template <class Pred>
bool all_groups(const SceneObject& object, Pred pred) {
  for (const SceneObject* o = &object; o; o = o->parent())
    for (const TransparencyGroup* g : o->get_components<TransparencyGroup>())
      if (g->enabled() && !pred(*g)) return false;
  // Also the answer when there are no groups, so ungrouped objects stay interactable and block
  // raycasts.
  return true;
}

}  // namespace

float TransparencyGroup::alpha_at(const SceneObject& object) {
  // One is neutral for the product: no groups leave 1, and 0.5 inside 0.5 gives 0.25.
  float a = 1;
  for (const SceneObject* o = &object; o; o = o->parent())
    for (const TransparencyGroup* g : o->get_components<TransparencyGroup>())
      if (g->enabled()) a *= g->alpha();
  return a;
}

bool TransparencyGroup::interactable_at(const SceneObject& object) {
  return all_groups(object, [](const TransparencyGroup& g) { return g.interactable(); });
}

bool TransparencyGroup::blocks_raycasts_at(const SceneObject& object) {
  return all_groups(object, [](const TransparencyGroup& g) { return g.blocks_raycasts(); });
}

void TransparencyGroup::reflect(TypeBuilder<TransparencyGroup>& t) {
  // These defaults repeat the member initialisers in the header; change both together.
  t.field("_alpha", &TransparencyGroup::_alpha, 1.0f)
      .field("_interactable", &TransparencyGroup::_interactable, true)
      .field("_blocksRaycasts", &TransparencyGroup::_blocksRaycasts, true);
}

}  // namespace engine
