#pragma once

#include <cstdint>
#include <vector>

namespace kx {

class IIngameControllerHost;
class IIngameStateTutorial;
class IIngameStateUI;
class IInputIdleServices;
class IStageResumeStore;

// What the in-game scene lends the logic controller; any of them may be none.
struct IngameControllerServices {
    IIngameControllerHost* Host = nullptr;
    IIngameStateUI* StateUI = nullptr;
    IIngameStateTutorial* Tutorial = nullptr;
    IInputIdleServices* InputIdleServices = nullptr;
    IStageResumeStore* ResumeStore = nullptr;
    // The skills gold and present boxes may offer, collected when the tables loaded.
    std::vector<std::uint32_t> BoxSkillPool;
};

}  // namespace kx
