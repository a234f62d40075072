#pragma once
// Counts every heap allocation of the benchmark program it is linked into: allocation_count.cpp
// replaces the global operator new. For benchmarks whose goal is no allocation per frame.
namespace bench {

// Allocations since the program started.
long allocations();

// The allocations of what a benchmark measures, counted a piece (a frame, a tap) at a time, for
// its allocations-per-piece counter.
class AllocationTally {
 public:
  // Runs the piece, counting what it allocates; `pieces` frames or taps pass in it.
  template <class Piece>
  void count(Piece&& piece, long pieces = 1) {
    const long before = allocations();
    piece();
    allocations_ += allocations() - before;
    pieces_ += pieces;
  }
  long pieces() const { return pieces_; }
  double per_piece() const {
    return pieces_ ? static_cast<double>(allocations_) / static_cast<double>(pieces_) : 0;
  }

 private:
  long allocations_ = 0;
  long pieces_ = 0;
};

}  // namespace bench
