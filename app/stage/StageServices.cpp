#include "app/stage/StageServices.h"

#include "app/stage/StageInputIdleServices.h"
#include "ingame/controller/IngameControllerServices.h"
#include "localserver/save/LocalSaveManager.h"

namespace kx {

StageServices::StageServices() = default;

StageServices::~StageServices() = default;

void StageServices::Lend(SceneInGame& scene, IngameControllerServices& services) {
    inputIdle_ = std::make_unique<StageInputIdleServices>(scene);
    services.InputIdleServices = inputIdle_.get();
    services.EnterRequests = &enterRequests_;
    services.Popups = &popups_;
    services.WritePendingSave = [] { LocalSaveManager::Get().Save(); };
}

}  // namespace kx
