/*
 * Finds the trigger pairs that overlap now but did not at the previous pass, and tells both sides.
 * A pass gathers world shapes into entries_, sweeps them for overlapping index pairs, compares the
 * ids of those pairs with overlapping_, and only then runs callbacks. The indices from the sweep
 * mean something only until entries_ is cleared at the end of the pass, so contacts are carried
 * over as id pairs.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <numeric>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

// Ids 7 and 3 give (3, 7) in either argument order, so a pair has exactly one key.
std::pair<std::uint64_t, std::uint64_t> key_of(std::uint64_t a, std::uint64_t b) { return {std::min(a, b), std::max(a, b)}; }

}  // namespace

void PhysicsSystem::gather(Scene& scene) {
  // The colliders of active objects only change with the hierarchy; their shapes change every frame.
  if (colliders_scene_ != scene.serial() || colliders_version_ != scene.hierarchy_version()) {
    colliders_.clear();
    scene.visit([&](SceneObject& o) {
      if (!o.active_in_hierarchy()) return false;
      o.for_each_component<Collider>([&](Collider& col) { colliders_.push_back(&col); });
      return true;
    });
    colliders_scene_ = scene.serial();
    colliders_version_ = scene.hierarchy_version();
  }
  entries_.clear();
  for (Collider* col : colliders_) {
    // The trigger flag and enabled state are read on each pass instead of being trusted from the
    // time the list was built.
    if (!col->is_trigger() || !col->is_active_and_enabled()) continue;
    WorldShape shape = col->world_shape();
    if (shape.empty()) continue;
    const Rect bounds = shape.bounds();
    // The bounds are worked out before this line because the shape is moved away here and may lose
    // its corners.
    entries_.push_back({col, col->collider_id(), col->object().id(), std::move(shape), bounds});
  }
}

std::vector<std::pair<std::size_t, std::size_t>> PhysicsSystem::sweep() {
  // Indices are sorted instead of the entries, so entries_ stays in hierarchy order and an index
  // doubles as a hierarchy rank.
  by_left_.resize(entries_.size());
  std::iota(by_left_.begin(), by_left_.end(), std::size_t{0});
  std::sort(by_left_.begin(), by_left_.end(), [&](std::size_t a, std::size_t b) {
    if (entries_[a].bounds.x != entries_[b].bounds.x) return entries_[a].bounds.x < entries_[b].bounds.x;
    return a < b;
  });
  std::vector<std::pair<std::size_t, std::size_t>> found;
  exact_tests_ = 0;
  for (std::size_t i = 0; i < by_left_.size(); ++i) {
    const Entry& a = entries_[by_left_[i]];
    const float right = a.bounds.x + a.bounds.w;
    // If a spans x from 0 to 10, entries starting at 4 and 10 are looked at and one starting at 12
    // ends the loop, since the rest start no further left.
    for (std::size_t k = i + 1; k < by_left_.size() && entries_[by_left_[k]].bounds.x <= right; ++k) {
      const Entry& b = entries_[by_left_[k]];
      if (a.object_id == b.object_id) continue;
      if (a.bounds.y > b.bounds.y + b.bounds.h || b.bounds.y > a.bounds.y + a.bounds.h) continue;
      ++exact_tests_;
      // The sweep meets pairs by left edge, so entries 5 and 2 are put back as (2, 5) before the
      // final sort restores hierarchy order.
      if (shapes_overlap(a.shape, b.shape))
        found.push_back(std::minmax(by_left_[i], by_left_[k]));
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

void PhysicsSystem::notify(Collider& self, Collider& other) {
  for (Component* c : self.object().components()) {
    // What a callback destroys stays in memory until step 8, so the flag can still be read.
    if (c->destroyed()) continue;
    c->on_trigger_enter(other);
  }
}

// The binary search needs overlapping_ sorted, and erasing one element keeps it so. A key that is
// not there is ignored.
void PhysicsSystem::forget(PairKey key) {
  auto it = std::lower_bound(overlapping_.begin(), overlapping_.end(), key);
  if (it != overlapping_.end() && *it == key) overlapping_.erase(it);
}

void PhysicsSystem::contacts(Scene& scene) {
  gather(scene);
  const auto found = sweep();

  std::vector<PairKey> now;
  now.reserve(found.size());
  std::vector<std::pair<std::size_t, std::size_t>> fresh;
  for (const auto& [a, b] : found) {
    const PairKey key = key_of(entries_[a].id, entries_[b].id);
    now.push_back(key);
    if (!std::binary_search(overlapping_.begin(), overlapping_.end(), key)) fresh.emplace_back(a, b);
  }
  std::sort(now.begin(), now.end());
  // The list is replaced after the loop above has compared against the previous pass, and before
  // the callbacks, so that forget() edits the new list.
  overlapping_ = std::move(now);

  for (const auto& [a, b] : fresh) {
    Collider& ca = *entries_[a].collider;
    Collider& cb = *entries_[b].collider;
    const PairKey key = key_of(entries_[a].id, entries_[b].id);
    if (!ca.is_active_and_enabled() || !cb.is_active_and_enabled()) {
      forget(key);
      continue;
    }
    notify(ca, cb);
    // Callbacks on the first side may have switched off either collider, so both are checked
    // again. The second side then hears nothing, and the pair can count as new later.
    if (!ca.is_active_and_enabled() || !cb.is_active_and_enabled()) {
      forget(key);
      continue;
    }
    notify(cb, ca);
  }
  entries_.clear();
}

}  // namespace engine
