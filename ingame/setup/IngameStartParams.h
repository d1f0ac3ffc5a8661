#pragma once

#include <cstdint>
#include <vector>

#include "ingame/commands/IngameCommand.h"
#include "ingame/player/IngamePlayerData.h"
#include "ingame/setup/IngameStageSetup.h"
#include "ingame/setup/StageKind.h"
#include "tables/settings/StartMode.h"

namespace kx {

// Everything a stage starts from: a fresh start from the field, or the resume of an interrupted stage.
struct IngameStartParams {
    std::int32_t FieldLevel = 0;
    kx::StageKind StageKind = kx::StageKind::Normal;
    std::int32_t PlayTime = 0;  // whole seconds already played (resume only)
    IngamePlayerData PlayerData;
    IngameStageSetup StageSetup;
    kx::StartMode StartMode = kx::StartMode::None;
    std::vector<IngameCommand> Commands;  // recorded commands to replay (resume only)
};

}  // namespace kx
