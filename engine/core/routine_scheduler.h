#pragma once
// The scheduler that owns and resumes every routine (see routine.h for the contract).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
class GameTime;
class RoutineScheduler;

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  Routine root;
  std::coroutine_handle<> resume_point;
  WaitKind wait = WaitKind::None;
  std::uint64_t registered_frame = 0;
  double until = 0.0;
  std::function<bool()> pred;
  bool running = false;
  bool killed = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameTime& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine's first step now; keeps it if it suspended.
  void start(Component* owner, Routine routine);
  // Kills every routine of the owner (deferred to its suspension point for one that is running).
  void kill_owner(const Component* owner);
  // Step 5 of the frame: frame, game-time and predicate waits.
  void resume_frame_waits();
  // After drawing: end-of-frame waits.
  void resume_end_of_frame();

  std::size_t live_count() const;
  const GameTime& time() const { return time_; }

 private:
  friend struct WaitAwaiter;
  void run(RoutineState& st);
  void destroy(RoutineState& st);
  void compact();

  const GameTime& time_;
  std::vector<std::unique_ptr<RoutineState>> states_;
  int passes_ = 0;  // nesting depth of resume passes; compaction waits until the outermost ends
};

}  // namespace engine
