#pragma once

namespace kx::bench {

// Allocations made by this program since it started (every operator new is counted).
long AllocationCount();

}  // namespace kx::bench
