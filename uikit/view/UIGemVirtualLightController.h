#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UITweener.h"
#include "uikit/view/UIGemVirtualLight.h"

namespace kx {

// Replays a block's shimmer tween at random intervals between the minimum and maximum time. The
// intervals come from the engine's presentation random source, never from the stage's generator.
class UIGemVirtualLightController : public engine::Cloneable<UIGemVirtualLightController> {
public:
    float m_RandomMinTime = 3.5f;
    float m_RandomMaxTime = 7;
    engine::Ref<engine::ui::UITweener> m_Tweener;
    engine::Ref<UIGemVirtualLight> m_VirtualLight;

    void Play() { playing_ = true; }
    // Also puts the tween back to its beginning and switches it off.
    void Stop();
    void PlayLight();
    void StopLight();

    bool IsPlaying() const { return playing_; }
    float GetTimer() const { return timer_; }

    void Start() override { timer_ = NextInterval(); }
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    float NextInterval() const;

    float timer_ = 0;
    bool playing_ = true;
};

}  // namespace kx
