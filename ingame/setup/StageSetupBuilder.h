#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ingame/setup/IngameStartParams.h"
#include "ingame/setup/StageKind.h"
#include "tables/settings/StartMode.h"

namespace kx {

class KXBlockInfo;
class KXFieldData;
class KXStageData;

// Builds the start parameters of a stage, from a field row for a fresh start or from the stored resume
// record for the replay of an interrupted stage.
class StageSetupBuilder {
public:
    static std::optional<IngameStartParams> BuildFromFieldData(const KXFieldData* fieldRow,
                                                               StageKind stageKind);
    // None when the record does not decode or no longer fits this build and its tables.
    static std::optional<IngameStartParams> BuildFromRecord(StartMode startMode,
                                                            std::span<const std::uint8_t> bytes);
    static void FillStageSetup(IngameStageSetup* setup, const KXStageData* stage);
    // False, leaving the setup as it was, when the id names no stage or its file is damaged.
    [[nodiscard]] static bool FillStageSetupByUID(IngameStartParams& params, std::uint32_t stageUID);
    static std::vector<StartItemEntry> BuildStartItems();
    static bool IsNoneOrEmptyBlock(const KXBlockInfo& row);
};

}  // namespace kx
