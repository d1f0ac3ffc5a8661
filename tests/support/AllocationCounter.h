#pragma once

namespace kx::testsupport {

// Allocations made on the calling thread since it started: linking this file replaces the global operator
// new with one that counts, so tests and benchmarks can show that a hot path allocates nothing.
long AllocationCount();
// The bytes the calling thread's allocations of operator new took from the heap, less those it released.
long LiveBytes();

}  // namespace kx::testsupport
