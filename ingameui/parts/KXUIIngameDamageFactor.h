#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

namespace kx {

// A point factor shown as a whole percentage ("150%" for 1.5).
class KXUIIngameDamageFactor final : public engine::Cloneable<KXUIIngameDamageFactor> {
public:
    engine::Ref<engine::ui::UILabel> m_DamageFactorLabel;

    void Set(float factor);
    void SetActive(bool active);
    bool GetActive() const;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
