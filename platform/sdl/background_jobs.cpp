#include "platform/sdl/background_jobs.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {

BackgroundJobs::BackgroundJobs(int threads) : threads_(std::max(1, threads)) {}

int BackgroundJobs::default_threads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // 8 cores give 4 and 2 give 1; an unknown count, reported as 0, also gives 1.
  return std::clamp(cores - 1, 1, 4);
}

void BackgroundJobs::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(job));
    if (static_cast<int>(workers_.size()) < threads_)
      workers_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
}

void BackgroundJobs::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // Joined without holding the mutex, which each worker needs to see stopping_ and return.
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
  workers_.clear();
}

void BackgroundJobs::work() {
  // A picture that fails to decode sets SDL's error on this thread, which SDL keeps for the thread
  // and frees only for threads of its own making: let it go as this one ends.
  struct ForgetSdlState {
    ~ForgetSdlState() { SDL_TLSCleanup(); }
  } forget;
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job();
  }
}

}  // namespace engine
