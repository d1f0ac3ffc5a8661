#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "tests/content/support/StageAutoPlay.h"

namespace kx::bench {

// The game's tables, read once for every benchmark of the program.
test::ContentTables& Tables();
// The field level and stage UID of the level the benchmark's argument names; none, with the benchmark
// skipped, when the tables are not loaded or lack that level.
std::optional<std::pair<std::int32_t, std::uint32_t>> FieldStageOf(benchmark::State& state);

}  // namespace kx::bench
