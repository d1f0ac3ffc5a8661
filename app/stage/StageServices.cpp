/*
 * Makes the services that depend on a scene and lends them out as plain pointers; this object
 * keeps the ownership and has to outlive their use.
 */
#include "app/stage/StageServices.h"

#include "app/stage/StageInputIdleServices.h"
#include "app/stage/StageResumeStore.h"
#include "app/stage/StageTutorialFocusView.h"
#include "ingame/controller/IngameControllerServices.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/save/LocalSaveManager.h"

namespace kx {

StageServices::StageServices() = default;

// Defined here because destroying the unique_ptr members needs their complete types.
StageServices::~StageServices() = default;

void StageServices::Lend(SceneInGame& scene, IngameControllerServices& services) {
    inputIdle_ = std::make_unique<StageInputIdleServices>(scene);
    services.InputIdleServices = inputIdle_.get();
    services.EnterRequests = &enterRequests_;
    services.Popups = &popups_;
    services.WritePendingSave = [] { LocalSaveManager::Get().Save(); };
    tutorialFocus_ = std::make_unique<StageTutorialFocusView>(scene);
    services.TutorialFocus = tutorialFocus_.get();
    // The store refers to one controller, so the old store goes even when the scene has no
    // controller for a new one.
    resumeStore_.reset();
    if (IngameLogicController* controller = scene.Controller()) {
        resumeStore_ = std::make_unique<StageResumeStore>(*controller);
        services.ResumeStore = resumeStore_.get();
    }
}

}  // namespace kx
