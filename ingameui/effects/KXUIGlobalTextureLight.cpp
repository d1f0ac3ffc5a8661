/*
 * Builds a band of light and sends it across the UI at random intervals. RegisterTemplate
 * describes the node tree and its clip, and CreateInstance loads a light by the same path. Start
 * leaves the light hidden and stopped, so Play has to come after it; from then on Update counts
 * the wait down, plays the clip and draws the next wait.
 */
#include "ingameui/effects/KXUIGlobalTextureLight.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/TemplateLoader.h"

namespace kx {
namespace {
constexpr float kSweepLength = 0.8f;
// Over the field's and the stage's screens and their goods bar, under their effects, the loading screen
// and the popups.
constexpr int kLightPanelDepth = 55;
}  // namespace

KXUIGlobalTextureLight* KXUIGlobalTextureLight::CreateInstance() {
    return TemplateLoader::Load<KXUIGlobalTextureLight>(TemplatePath);
}

void KXUIGlobalTextureLight::RegisterTemplate() {
    engine::TemplateRegistry::Register(TemplatePath, [](engine::Node& root) {
        // Its own root and panel: the letter box it sits in has neither, and the sweep is laid out in the
        // screens' design size.
        root.AddComponent<engine::ui::UIRoot>();
        root.AddComponent<engine::ui::UIPanel>()->SetDepth(kLightPanelDepth);
        auto* light = root.AddComponent<KXUIGlobalTextureLight>();
        auto* texture = root.CreateChild("Sweep")->AddComponent<engine::ui::UITexture>();
        texture->texturePath = "fx_light_sweep";
        texture->SetDimensions(240, 1280);
        texture->SetAlpha(0.35f);
        light->m_Widget = texture;
        // The sweep crosses the screen from left to right, shown only while it runs.
        auto sweep = std::make_shared<engine::ui::AnimationClip>();
        sweep->name = "Sweep";
        sweep->length = kSweepLength;
        // The band is looked up under the node passed in, so the clip holds no pointer into one
        // particular tree. Its x runs from -480 at time 0 through 0 at 0.4 to 480 at 0.8, where
        // the time is no longer below the length and the band is switched off.
        sweep->sample = [](engine::Node& node, float time) {
            engine::Node* band = node.Find("Sweep");
            if (band == nullptr) {
                return;
            }
            band->GetTransform().SetLocalPosition({-480.0f + 960.0f * time / kSweepLength, 0, 0});
            if (auto* widget = band->GetComponent<engine::ui::UITexture>()) {
                widget->SetEnabled(time < kSweepLength);
            }
        };
        auto* animation = root.AddComponent<engine::ui::Animation>();
        // Update alone decides when a sweep starts.
        animation->playAutomatically = false;
        animation->AddClip(sweep);
        light->m_Animation = animation;
    });
}

void KXUIGlobalTextureLight::SetParent(engine::Transform* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChildWithLayer(parent, &GetTransform());
    }
}

void KXUIGlobalTextureLight::StopSweep() {
    if (engine::ui::Animation* animation = m_Animation.Get()) {
        animation->Stop();
    }
    // A fresh wait is drawn here, so StopAndPlay does not sweep at once: with the default range
    // the first sweep comes 3.5 to 7 seconds later.
    wait_ = engine::Random::Range(m_RandomMinTime, m_RandomMaxTime);
}

void KXUIGlobalTextureLight::Stop() {
    StopSweep();
    playing_ = false;
}

void KXUIGlobalTextureLight::StopAndPlay() {
    StopSweep();
    playing_ = true;
}

std::size_t KXUIGlobalTextureLight::GetMaterialNameHashCode() {
    // Zero means not computed yet; the hash is made on the first call and kept.
    if (materialNameHash_ == 0) {
        materialNameHash_ = std::hash<std::string>{}(kMaterialName);
    }
    return materialNameHash_;
}

void KXUIGlobalTextureLight::Start() {
    if (engine::ui::UITexture* widget = m_Widget.Get()) {
        widget->SetEnabled(false);
    }
    StopSweep();
    playing_ = false;
}

void KXUIGlobalTextureLight::Update() {
    if (!playing_) {
        return;
    }
    wait_ -= engine::Time::GetDeltaTime();
    if (wait_ <= 0) {
        // The next wait starts together with the sweep, not after it: a wait of 5 seconds leaves
        // about 4.2 between the end of one sweep and the start of the next.
        wait_ = engine::Random::Range(m_RandomMinTime, m_RandomMaxTime);
        if (engine::ui::Animation* animation = m_Animation.Get()) {
            animation->Play("Sweep");
        }
    }
}

void KXUIGlobalTextureLight::RemapReferences(const engine::CloneMap& map) {
    // Points a cloned light at its own animation and band instead of those it was copied from.
    m_Animation = map.Remap(m_Animation);
    m_Widget = map.Remap(m_Widget);
}

}  // namespace kx
