#pragma once

#include <vector>

#include "app/core/scenes/SceneEnterData.h"
#include "popups/core/data/ItemGetDisplayEntry.h"

namespace kx {

// Entering the field from a stage: what the stage won, shown by the result popups on the first free
// frame after the field's tutorial check.
class FieldSceneEnterData : public DefaultSceneEnterData {
public:
    std::vector<ItemGetDisplayEntry> wonEntries;
};

}  // namespace kx
