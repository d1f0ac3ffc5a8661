/*
 * Gathers start parameters, seed, play time and the logged commands into one GameRecord, or gives
 * nothing when the result could not be replayed faithfully.
 */
#include "ingame/resume/GameRecordBuilder.h"

#include <algorithm>
#include <limits>

#include "foundation/env/AppEnvironment.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/resume/GameRecordCodec.h"
#include "ingame/setup/IngameStartParams.h"

namespace kx {

std::optional<GameRecord> BuildGameRecord(const IngameStartParams* params, const IngameCommandQueue* queue,
                                          std::int32_t seed, std::int32_t playTime) {
    if (params == nullptr || queue == nullptr) {
        return std::nullopt;
    }
    GameRecord record;
    for (const StartItemEntry& item : params->PlayerData.StartItems) {
        // The record stores counts in 16 bits, so they are clamped rather than wrapped: 70000
        // becomes 65535 and -3 becomes 0, where a bare cast would turn 70000 into 4464.
        constexpr std::int32_t kMaxCount = std::numeric_limits<std::uint16_t>::max();
        record.Items.push_back(
            {item.ItemUID, static_cast<std::uint16_t>(std::clamp(item.Count, 0, kMaxCount))});
    }
    record.BuildNumber = AppEnvironment::GetBuildNumber();
    record.FieldLevel = params->FieldLevel;
    record.StageUID = params->StageSetup.StageUID;
    record.LayoutCrc = params->StageSetup.LayoutCrc;
    record.RandomSeed = seed;
    record.PlayTime = playTime;
    record.StageKind = static_cast<std::int32_t>(params->StageKind);
    const std::int32_t count = queue->GetLoggedCount();
    record.Commands.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const IngameCommand& command = *queue->GetLoggedAt(i);
        // One unpackable command discards the whole record, because leaving it out would make the
        // replay diverge from that point on.
        if (!GameRecordCodec::CanPack(command)) {
            return std::nullopt;
        }
        record.Commands.push_back(command);
    }
    return record;
}

}  // namespace kx
