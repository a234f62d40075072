/*
 * Runs numbered calls on a fixed pool plus the calling thread, one round per run(). run()
 * publishes the job under the mutex and raises round_ to wake the workers, then takes bands itself
 * and waits for busy_ to reach 0. All rounds share the same job_, bands_ and counter, so calls of
 * run() must not overlap.
 */
#include "platform/sdl/band_workers.h"

#include <algorithm>

namespace engine {

BandWorkers::BandWorkers(int threads) {
  // Counts from 1 because the caller is one of the threads: 4 starts three workers, 1 starts none.
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

BandWorkers::~BandWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

int BandWorkers::default_threads() {
  // Past a handful of threads a frame is bound by memory, and the rest of the program wants cores too.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, 6);
}

void BandWorkers::run(int bands, const std::function<void(int)>& job) {
  if (bands <= 0) return;
  if (workers_.empty() || bands == 1) {
    for (int b = 0; b < bands; ++b) job(b);
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    job_ = &job;
    bands_ = bands;
    next_.store(0, std::memory_order_relaxed);
    busy_ = static_cast<int>(workers_.size());
    ++round_;
  }
  wake_.notify_all();
  take_bands();
  std::unique_lock lock(mutex_);
  // Every worker reports, even one that got no band, so none can still be using the caller's job
  // once run() returns.
  done_.wait(lock, [this] { return busy_ == 0; });
  job_ = nullptr;
}

void BandWorkers::take_bands() {
  for (int b = next_.fetch_add(1, std::memory_order_relaxed); b < bands_; b = next_.fetch_add(1, std::memory_order_relaxed))
    (*job_)(b);
}

void BandWorkers::work() {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
    }
    take_bands();
    {
      const std::lock_guard lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}

}  // namespace engine
