/*
 * Keeps one heap-allocated state per routine chain and steps each to its next wait. Starting and
 * resuming both go through run, which clears the old wait, resumes the innermost coroutine and
 * then destroys the chain if it finished or was killed meanwhile. Destroyed entries stay in the
 * list, with an empty root, until the outermost pass ends, so indexes and references held by
 * nested passes stay good.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& st : states_) st->root.reset();
}

void RoutineScheduler::start(Component* owner, Routine routine) {
  if (!routine.valid()) return;
  auto st = std::make_unique<RoutineState>();
  st->scheduler = this;
  st->owner = owner;
  st->root = std::move(routine);
  st->root.handle().promise().state = st.get();
  st->resume_point = st->root.handle();
  if (owner) ++owner->routine_count_;
  RoutineState& ref = *st;
  // Listed before the first step runs, so that a kill from inside that step finds it.
  states_.push_back(std::move(st));
  ++passes_;
  run(ref);
  if (--passes_ == 0) compact();
}

void RoutineScheduler::run(RoutineState& st) {
  st.running = true;
  st.wait = WaitKind::None;
  st.pred = nullptr;
  st.resume_point.resume();
  st.running = false;
  if (st.killed || st.finished) destroy(st);
}

void RoutineScheduler::destroy(RoutineState& st) {
  if (!st.root.valid()) return;
  st.root.reset();
  st.pred = nullptr;
  st.wait = WaitKind::None;
  if (st.owner) --st.owner->routine_count_;
  st.owner = nullptr;
}

void RoutineScheduler::kill_owner(const Component* owner) {
  if (!owner || owner->routine_count_ == 0) return;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& st = *states_[i];
    if (st.owner != owner || !st.root.valid()) continue;
    // A coroutine frame cannot be destroyed while its code is executing, so a kill from inside
    // only sets a flag that run acts on once control comes back.
    if (st.running) {
      st.killed = true;
    } else {
      destroy(st);
    }
  }
}

void RoutineScheduler::resume_frame_waits() {
  ++passes_;
  // Routines started during the pass land beyond n and have already run their first step, so they
  // wait for a later pass.
  const std::size_t n = states_.size();
  const std::uint64_t frame = time_.frame_count();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState& st = *states_[i];
    if (!st.root.valid() || st.running || st.registered_frame >= frame) continue;
    bool ready = false;
    switch (st.wait) {
      case WaitKind::NextFrame: ready = true; break;
      case WaitKind::Seconds: ready = time_.time() >= st.until; break;
      case WaitKind::While: ready = !st.pred(); break;
      case WaitKind::EndOfFrame:
      case WaitKind::None: break;
    }
    if (ready && st.root.valid()) run(st);
  }
  if (--passes_ == 0) compact();
}

void RoutineScheduler::resume_end_of_frame() {
  ++passes_;
  const std::size_t n = states_.size();
  // Each entry is visited once, so a routine that awaits end_of_frame again after resuming is not
  // stepped twice in one pass.
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState& st = *states_[i];
    if (st.root.valid() && !st.running && st.wait == WaitKind::EndOfFrame) run(st);
  }
  if (--passes_ == 0) compact();
}

std::size_t RoutineScheduler::live_count() const {
  return static_cast<std::size_t>(
      std::count_if(states_.begin(), states_.end(), [](const auto& st) { return st->root.valid(); }));
}

void RoutineScheduler::compact() {
  std::erase_if(states_, [](const auto& st) { return !st->root.valid(); });
}

}  // namespace engine
