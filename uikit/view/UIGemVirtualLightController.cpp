#include "uikit/view/UIGemVirtualLightController.h"

#include "engine/CloneMap.h"
#include "engine/Random.h"
#include "foundation/time/TimeHelper.h"
#include "uikit/view/RestartTween.h"

namespace kx {

float UIGemVirtualLightController::NextInterval() const {
    return engine::Random::Range(m_RandomMinTime, m_RandomMaxTime);
}

void UIGemVirtualLightController::Stop() {
    playing_ = false;
    if (engine::ui::UITweener* tween = m_Tweener.Get()) {
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
}

void UIGemVirtualLightController::PlayLight() {
    if (UIGemVirtualLight* light = m_VirtualLight.Get()) {
        light->Play();
    }
}

void UIGemVirtualLightController::StopLight() {
    if (UIGemVirtualLight* light = m_VirtualLight.Get()) {
        light->Stop();
    }
}

void UIGemVirtualLightController::Update() {
    if (!playing_) {
        return;
    }
    timer_ -= TimeHelper::GetDeltaTime();
    if (timer_ > 0) {
        return;
    }
    timer_ = NextInterval();
    if (engine::ui::UITweener* tween = m_Tweener.Get()) {
        RestartTweenForward(*tween);
    }
}

void UIGemVirtualLightController::RemapReferences(const engine::CloneMap& map) {
    m_Tweener = map.Remap(m_Tweener);
    m_VirtualLight = map.Remap(m_VirtualLight);
}

}  // namespace kx
