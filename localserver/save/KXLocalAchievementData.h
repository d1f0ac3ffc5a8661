#pragma once

#include <cstdint>

namespace kx {

class KXLocalAchievementData {
public:
    uint32_t AchievenemtUID = 0;  // spelled as the save file spells it
    uint32_t DuringItemUID = 0;
    bool IsAllComplete = false;

    bool operator==(const KXLocalAchievementData&) const = default;
};

}  // namespace kx
