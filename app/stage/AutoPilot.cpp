#include "app/stage/AutoPilot.h"

#include <vector>

#include "app/core/input/KXInputLocker.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "field/main/KXUIFieldMain.h"
#include "field/main/KXUIFieldMain_Stage.h"
#include "foundation/singleton/SingletonHelper.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupManager.h"

namespace kx {

void AutoPilot::Create() {
    engine::Node* node = engine::Node::Create(kNodeName);
    node->SetSurviveSceneLoad(true);
    node->AddComponent<AutoPilot>();
}

void AutoPilot::Update() {
    const KXSceneFrameworkManager* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    const KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    const bool busy =
        manager == nullptr || manager->IsLoading() || (locker != nullptr && locker->IsLocking());
    const SceneType scene = manager != nullptr ? manager->CurrentSceneType() : SceneType::None;
    if (busy || (scene != SceneType::InField && scene != SceneType::InGame)) {
        popupSeconds_ = 0;
        idleSeconds_ = 0;
        return;
    }
    const float delta = engine::Time::GetUnscaledDeltaTime();
    if (AnswerPopup(delta)) {
        idleSeconds_ = 0;
        return;
    }
    KXUIFieldMain* field = KXUIFieldMain::Get();
    if (scene != SceneType::InField || field == nullptr || field->m_NormalStage == nullptr) {
        idleSeconds_ = 0;
        return;
    }
    idleSeconds_ += delta;
    if (idleSeconds_ >= kFieldLookSeconds) {
        idleSeconds_ = 0;
        field->m_NormalStage->OnClickItem();
    }
}

bool AutoPilot::AnswerPopup(float delta) {
    PopupManager* popups = PopupManager::Instance();
    const std::vector<KXPopupObject*> open =
        popups != nullptr ? popups->GetOpenPopups() : std::vector<KXPopupObject*>{};
    if (open.empty()) {
        popupSeconds_ = 0;
        return false;
    }
    popupSeconds_ += delta;
    if (popupSeconds_ >= kPopupLookSeconds) {
        popupSeconds_ = 0;
        // The way out a player takes: no to a question, exit on the level result, close on a notice.
        open.back()->Close(false);
    }
    return true;
}

}  // namespace kx
