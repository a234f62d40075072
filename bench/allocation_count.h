#pragma once
// Counts every heap allocation of the benchmark program it is linked into: allocation_count.cpp
// replaces the global operator new. For benchmarks whose goal is no allocation per frame.
namespace bench {

// Allocations since the program started.
long allocations();

}  // namespace bench
