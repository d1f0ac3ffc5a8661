#pragma once

#include <cstdint>
#include <string>

#include "tables/records/TutorialRecords.h"

namespace kx {

// Helpers the tutorial manager, its step runners and the overlay share.
class TutorialUiHelper {
public:
    // The sprite that draws the indicator of that shape; empty for Target (the targets are the hole).
    static std::string GetMaskSpriteName(TutorialIndicatorType shape);
    // Nodes of the overlay itself (lockers, skip button): a click on them is no button click.
    static bool IsTutorialControlNode(const std::string& nodeName);
    // The step waits for that action; EndTurn steps also need value1 to equal a non-negative CompleteValue1.
    static bool IsStepMatch(const KXTutorialSequenceData* step, TutorialActionType kind, int32_t value1,
                            int32_t value2);
    // Advances the published manager when its shown step waits for that action; true when a next step
    // became current (the caller begins it). False as well when the tutorial has just completed.
    static bool TryCompleteStep(TutorialActionType kind, int32_t value1, int32_t value2);
};

}  // namespace kx
