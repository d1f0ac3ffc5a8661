#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ingame/commands/IngameCommand.h"
#include "ingame/resume/GameRecord.h"

namespace kx {

// The little-endian byte layout of the stage-resume record: eight 32-bit header fields, the item count and
// 6 bytes per item, the command count and one packed 64-bit word per command.
class GameRecordCodec {
public:
    static constexpr std::size_t kHeaderSize = 36;
    static constexpr std::size_t kItemSize = 6;
    static constexpr std::size_t kCommandSize = 8;
    // Widest arguments 2 and 3 that the packed form keeps.
    static constexpr std::uint32_t kMaxPackedSmallArg = 0xFF;

    static std::vector<std::uint8_t> Encode(const GameRecord& record);
    // A record from another build holds only its BuildNumber. Throws GameRecordReadError for a short,
    // damaged or overlong array.
    static GameRecord Decode(std::span<const std::uint8_t> bytes);

    static std::uint64_t PackCommand(const IngameCommand& command);
    static IngameCommand UnpackCommand(std::uint64_t packed);
    // Whether the command survives PackCommand and UnpackCommand unchanged.
    static bool CanPack(const IngameCommand& command);
};

}  // namespace kx
