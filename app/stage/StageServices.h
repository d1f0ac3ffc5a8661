#pragma once

#include <memory>

#include "app/stage/StageDataErrorPopups.h"
#include "app/stage/StageEnterRequests.h"

namespace kx {

class SceneInGame;
class StageInputIdleServices;
class StageResumeStore;
class StageTutorialFocusView;
struct IngameControllerServices;

// The logic's services that the in-game scene cannot make itself, for one scene at a time: the input
// state's popups and server requests, the stage-enter requests of a restart, the data-error popup, the
// store of the stage-resume record and the tutorial focus on the scene's screen.
class StageServices {
public:
    StageServices();
    // Out of line: the input-state services stay out of this header, whose includers may also see the
    // server's packet types.
    ~StageServices();

    // Binds the input-state services to that scene (each scene load makes a new one) and fills them in.
    void Lend(SceneInGame& scene, IngameControllerServices& services);

private:
    StageEnterRequests enterRequests_;
    StageDataErrorPopups popups_;
    std::unique_ptr<StageInputIdleServices> inputIdle_;
    std::unique_ptr<StageResumeStore> resumeStore_;
    std::unique_ptr<StageTutorialFocusView> tutorialFocus_;
};

}  // namespace kx
