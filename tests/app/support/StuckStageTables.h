#pragma once

#include <cstdint>
#include <filesystem>

namespace kx::testing {

// A resources root with the game's binary tables, made by the build's converter from a copy of the tables
// in which one stage can never be played: four blocks of four colours stand in its bottom row, every other
// cell is unusable and nothing falls in, so its board offers the gold box at once. Its path is answered.
std::filesystem::path WriteStuckStageTables(const std::filesystem::path& root, std::uint32_t stageUid);

}  // namespace kx::testing
