#pragma once
// The contract of a game's items found by their tag (the heaps, the cards, the tiles, the cells):
// every tagged object of the scene carries the item's component, and an object that carries it
// without the tag is reported, since the game never finds it. A game's panel waits inactive until
// its level plays it, so inactive objects count.
#include <string>
#include <vector>

#include "app/scene_contract.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace vetrik {

// The tagged objects, in hierarchy order, for the game's further checks of each item.
template <class Item>
std::vector<engine::SceneObject*> tagged_items(engine::Scene& scene, ContractReport& report, std::string_view type,
                                               const std::string& tag, std::string_view item_name,
                                               std::string_view without_tag_means) {
  std::vector<engine::SceneObject*> items;
  scene.visit([&](engine::SceneObject& o) {
    if (o.compare_tag(tag)) {
      items.push_back(&o);
      report.need_component<Item>(o, type, item_name);
    } else if (o.get_component<Item>()) {
      report.problem(&o, type, "is not tagged \"" + tag + "\": " + std::string(without_tag_means));
    }
    return true;
  });
  return items;
}

}  // namespace vetrik
