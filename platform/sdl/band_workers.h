#pragma once
// A few threads that share out the horizontal bands of a frame: run(bands, job) calls job(band) once
// for every band in 0..bands, on the workers and the calling thread together, and returns when all
// are done. Bands are taken in turn from a shared counter, so a slow thread (the machine may be
// busy) holds up only the band it is on.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandWorkers {
 public:
  // Threads in all, the caller's included; 1 runs every band on the caller.
  explicit BandWorkers(int threads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  void run(int bands, const std::function<void(int)>& job);

  // Threads worth using on this machine: a few, never more than it has.
  static int default_threads();

 private:
  void work();
  void take_bands();

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::uint64_t round_ = 0;  // which run() the workers are wanted for
  bool stopping_ = false;
  int busy_ = 0;             // workers still inside this round
  const std::function<void(int)>* job_ = nullptr;
  int bands_ = 0;
  std::atomic<int> next_{0};
};

}  // namespace engine
