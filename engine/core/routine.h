#pragma once
// Routines: C++20 coroutines that run across frames, started on a component.
//
// Contract (the game relies on every line):
// - The first step runs synchronously, inside the call that starts the routine.
// - A routine suspends only on the awaiters below; only the scheduler resumes it, at fixed points of
//   the frame: next_frame(), wait_seconds() and wait_while() at step 5, end_of_frame() after drawing.
// - A wait registered during a frame is never satisfied in that same frame's step 5, so next_frame()
//   always lets one whole frame pass and wait_seconds(0) waits one frame.
// - wait_seconds(s) counts game time: at time scale 0 it never ends.
// - wait_while(pred) does not suspend when pred() is already false; otherwise pred is tested once per
//   frame at step 5 and the routine resumes in the first frame in which it is false.
// - Deactivating the owner's object (or an ancestor), destroying it, or stop_all_routines() kills the
//   routine: its frame is destroyed, its locals run their destructors, and it never resumes.
// - `co_await other()` on a Routine runs it as a sub-routine of the same chain; killing the chain kills both.
// Routines are member coroutines: take parameters by value, never capture in coroutine lambdas, and
// re-find other objects after an await when they may have died.
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  // Awaiting a routine runs it as a sub-routine: its first step starts at once, the awaiting routine
  // continues when it has finished.
  struct SubAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  SubAwaiter operator co_await() const noexcept { return SubAwaiter{handle_}; }

 private:
  Handle handle_;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, While };

struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0.0f;
  std::function<bool()> pred;

  bool await_ready() const { return kind == WaitKind::While && !pred(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline WaitAwaiter next_frame() { return {WaitKind::NextFrame, 0.0f, {}}; }
inline WaitAwaiter end_of_frame() { return {WaitKind::EndOfFrame, 0.0f, {}}; }
inline WaitAwaiter wait_seconds(float s) { return {WaitKind::Seconds, s, {}}; }
inline WaitAwaiter wait_while(std::function<bool()> pred) { return {WaitKind::While, 0.0f, std::move(pred)}; }

}  // namespace engine
