#pragma once
// A few worker threads that run jobs in the order given, away from the main loop: pictures of the
// scene to come are rasterized on them while the scene before it is still showing. Threads start
// with the first job and sleep while there is none. Jobs must not touch SDL's renderer or video; what
// SDL keeps for a worker thread (its error message) goes with the thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BackgroundJobs {
 public:
  explicit BackgroundJobs(int threads);
  // Finishes the jobs under way and drops those not begun: whoever waits for them must not
  // outlive this (stop() first).
  ~BackgroundJobs() { stop(); }
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  void post(std::function<void()> job);
  // As the destructor; nothing posted afterwards runs.
  void stop();

  // Threads worth using beside the main one: a few, never all the machine has.
  static int default_threads();

 private:
  void work();

  int threads_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
};

}  // namespace engine
