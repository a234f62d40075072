/*
 * Implements the hand-overs between coroutines: into a sub-routine, back to its parent, and out to
 * the scheduler when the chain waits or ends.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/game_time.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A sub-routine jumps straight back into its parent; only the root, which has no continuation,
  // marks the chain finished.
  auto& p = h.promise();
  if (p.continuation) return p.continuation;
  if (p.state) p.state->finished = true;
  return std::noop_coroutine();
}

// Game code reports nothing by throwing; an exception escaping a routine is a programming error.
void Routine::promise_type::unhandled_exception() noexcept { std::terminate(); }

std::coroutine_handle<> Routine::SubAwaiter::await_suspend(Handle parent) noexcept {
  // The shared state lets a wait inside the child record the child as the point to resume.
  child.promise().state = parent.promise().state;
  child.promise().continuation = parent;
  return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* st = h.promise().state;
  st->resume_point = h;
  st->wait = kind;
  const GameTime& t = st->scheduler->time();
  st->registered_frame = t.frame_count();
  st->until = t.time() + seconds;
  st->pred = std::move(pred);
}

}  // namespace engine
