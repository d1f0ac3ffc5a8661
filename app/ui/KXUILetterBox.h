#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// The letter-box overlay made at boot: it carries the parent of the global texture light and the
// developer-mode marker.
class KXUILetterBox : public engine::Cloneable<KXUILetterBox> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/UI Letterbox";
    static constexpr const char* NodeName = "LetterBox";

    engine::Ref<engine::Node> m_GlobalLightParent;
    engine::Ref<engine::Node> m_DevelopMode;

    // None when the template is missing.
    static KXUILetterBox* Create();
    // The marker shows exactly while the stored developer mode is on.
    void UpdateDevelopMode();

    void RemapReferences(const engine::CloneMap& map) override;
    static void RegisterTemplate();
};

}  // namespace kx
