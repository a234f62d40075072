#pragma once
// Trigger contacts, at step 7 of the frame. Among the enabled trigger colliders of active objects,
// every pair that overlaps now and did not at the previous pass is a new contact: each side's object
// hears on_trigger_enter(other collider) on every one of its living components, the side earlier in
// hierarchy order first; new contacts are reported in hierarchy order of their first side.
//
// - A pair that stops overlapping is forgotten, so a later overlap reports again.
// - A collider that is disabled, destroyed, no longer a trigger, shrunk to size zero, or whose object
//   is deactivated leaves all its pairs; contacts are remembered by collider id, never by pointer, so
//   a freed collider is never touched.
// - Two colliders of one object never touch each other; colliders without the trigger flag take no
//   part.
// - A callback may destroy or deactivate colliders: later reports of the same pass skip a side that
//   is no longer active and enabled, and such a pair is not remembered. Nothing is freed before step
//   8, so a callback that asks for a scene load gets it there, after the pass.
//
// A sweep over the world bounds sorted by their left edge prunes the pairs, so only colliders whose
// bounds meet are tested exactly.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/world_shape.h"

namespace engine {

class Collider;

class PhysicsSystem : public EngineSystem {
 public:
  void contacts(Scene& scene) override;

  // Trigger pairs remembered as overlapping by the last pass.
  std::size_t overlapping_pairs() const { return overlapping_.size(); }
  // Shape pairs the last pass tested exactly (those whose bounds met in the sweep).
  std::size_t exact_tests() const { return exact_tests_; }

 private:
  struct Entry {
    Collider* collider;
    std::uint64_t id;
    std::uint64_t object_id;
    WorldShape shape;
    Rect bounds;
  };
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // collider ids, smaller first

  void gather(Scene& scene);
  // Overlapping pairs as entry indices (first < second), in hierarchy order.
  std::vector<std::pair<std::size_t, std::size_t>> sweep();
  // Calls on_trigger_enter(other) on every living component of self's object.
  static void notify(Collider& self, Collider& other);
  void forget(PairKey key);

  std::vector<Collider*> colliders_;  // of active objects, in pre-order, until the hierarchy changes
  std::uint64_t colliders_scene_ = 0;
  std::uint64_t colliders_version_ = 0;
  std::vector<Entry> entries_;
  std::vector<std::size_t> by_left_;
  std::vector<PairKey> overlapping_;  // sorted
  std::size_t exact_tests_ = 0;
};

}  // namespace engine
