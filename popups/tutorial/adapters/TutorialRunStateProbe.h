#pragma once

#include "localserver/server/ITutorialRunState.h"
#include "popups/tutorial/run/TutorialManager.h"

namespace kx {

// Tells the server's land rules whether the scene's published tutorial manager runs a tutorial.
class TutorialRunStateProbe final : public ITutorialRunState {
public:
    static const TutorialRunStateProbe& Get() {
        static const TutorialRunStateProbe probe;
        return probe;
    }
    bool IsTutorialRunning() const override { return TutorialManager::IsTutorialRunning(); }
};

}  // namespace kx
