#pragma once

#include <cstdint>
#include <optional>

#include "ingame/resume/GameRecord.h"

namespace kx {

struct IngameStartParams;
class IngameCommandQueue;

// The resume record of the stage as it stands: its start, its items and every command executed so far.
// None without parameters or queue, and when a logged command does not fit the packed form (a board of more
// than 255 positions): such a stage is not recorded rather than replayed wrongly.
std::optional<GameRecord> BuildGameRecord(const IngameStartParams* params, const IngameCommandQueue* queue,
                                          std::int32_t seed, std::int32_t playTime);

}  // namespace kx
