#pragma once

namespace kx::testsupport {

// Allocations made by this program since it started: linking this file replaces the global operator
// new with one that counts, so tests and benchmarks can show that a hot path allocates nothing.
long AllocationCount();
// The bytes held by the allocations of operator new not yet released, as the heap hands them out.
long LiveBytes();

}  // namespace kx::testsupport
