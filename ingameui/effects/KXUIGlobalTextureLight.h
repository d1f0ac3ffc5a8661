#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UITexture.h"

namespace kx {

// The light sweep over the whole UI: one per process, under the letter box's light parent. While
// playing it sweeps again every few seconds, at random.
class KXUIGlobalTextureLight final : public engine::Cloneable<KXUIGlobalTextureLight> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UIGlobalTextureLight";
    static constexpr const char* kMaterialName = "UIGlobalTextureLight";
    static constexpr const char* kNodeName = "GlobalTextureLight";

    float m_RandomMinTime = 3.5f;
    float m_RandomMaxTime = 7.0f;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<engine::ui::UITexture> m_Widget;

    // A new light from its template; none when the template is missing.
    static KXUIGlobalTextureLight* CreateInstance();
    static void RegisterTemplate();

    void SetParent(engine::Transform* parent);
    void Play() { playing_ = true; }
    void Stop();
    void StopAndPlay();
    bool IsPlaying() const { return playing_; }
    float GetWait() const { return wait_; }
    std::size_t GetMaterialNameHashCode();

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void StopSweep();

    float wait_ = 0;
    bool playing_ = false;
    std::size_t materialNameHash_ = 0;
};

}  // namespace kx
