/*
 * Tracks whether a component is effectively on, has the scene deliver the change when that flips,
 * and hands its routines to the engine's scheduler with the component as owner.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

#include <atomic>
#include <cstdlib>

namespace engine {

ComponentFamily::ComponentFamily() {
  // Being local, the counter is ready whichever static family is constructed first; the fourth one
  // gets bit 3, mask 8.
  static std::atomic<int> next{0};
  const int bit = next++;
  // More than 64 families is a design mistake, not a condition to survive.
  if (bit >= 64) std::abort();
  mask_ = std::uint64_t{1} << bit;
}

namespace {
std::atomic<std::size_t> live_components{0};
}  // namespace

Component::Component() { ++live_components; }

Component::~Component() {
  --live_components;
  // The scheduler holds this pointer as owner, so remaining routines must go before the memory
  // does.
  if (routine_count_ > 0 && object_) object_->scene().engine().routines().kill_owner(this);
}

std::size_t Component::live_count() { return live_components; }

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

bool Component::is_active_and_enabled() const {
  return enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy();
}

void Component::set_enabled(bool e) {
  if (enabled_ == e || destroyed_) return;
  enabled_ = e;
  // Lookups cached per hierarchy version (the main camera, the players) depend on enabled flags.
  if (object_) object_->scene().touch_hierarchy();
  const bool should = e && object_ && object_->scene().live() && object_->active_in_hierarchy();
  if (should == live_) return;
  // Set before the callbacks run, so one that calls set_enabled again compares against the new
  // state.
  live_ = should;
  std::vector<Component*> on, off;
  (should ? on : off).push_back(this);
  object_->scene().apply_activity(on, off);
}

void Component::start_routine(Routine routine) {
  // The component's own enabled flag is not tested: a disabled one can still start routines.
  if (destroyed_ || !object_ || !object_->active_in_hierarchy()) return;
  engine().routines().start(this, std::move(routine));
}

void Component::stop_all_routines() {
  if (object_) engine().routines().kill_owner(this);
}

}  // namespace engine
