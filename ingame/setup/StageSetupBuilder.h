#pragma once

#include <optional>
#include <span>
#include <string>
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
    // None when the row or its stage is missing, the stage file is damaged or its board exceeds the
    // limits; the reason, naming the stage (and the file), is logged and given in `error`.
    static std::optional<IngameStartParams> BuildFromFieldData(const KXFieldData* fieldRow,
                                                               StageKind stageKind,
                                                               std::string* error = nullptr);
    // None when the record does not decode or no longer fits this build and its tables.
    static std::optional<IngameStartParams> BuildFromRecord(StartMode startMode,
                                                            std::span<const std::uint8_t> bytes);
    static void FillStageSetup(IngameStageSetup* setup, const KXStageData* stage);
    // False, leaving the setup as it was, when the id names no stage, its file is damaged or its board
    // exceeds the limits (logged, and said in `error`).
    [[nodiscard]] static bool FillStageSetupByUID(IngameStartParams& params, std::uint32_t stageUID,
                                                  std::string* error = nullptr);
    static std::vector<StartItemEntry> BuildStartItems();
    static bool IsNoneOrEmptyBlock(const KXBlockInfo& row);
};

}  // namespace kx
