#pragma once

#include <vector>

#include "boardview/views/KXUIBlockSelectModeObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace kx {

// The select-mode layer with the objects it lifts: while on, every flagged object is drawn one depth above
// the layer's panel, so it stays bright over the dimming; off puts every object back home.
class KXUIBlockSelectModeGroup final : public engine::Cloneable<KXUIBlockSelectModeGroup> {
public:
    static constexpr std::size_t kInitialCapacity = 4;

    // The select-mode layer; it carries a panel.
    engine::Ref<engine::Node> m_ParentTransform;
    std::vector<engine::Ref<KXUIBlockSelectModeObject>> m_SelectBlockModeObjectList;

    KXUIBlockSelectModeGroup() { m_SelectBlockModeObjectList.reserve(kInitialCapacity); }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void SetActive(bool on);

private:
    int layerDepth_ = 0;
};

}  // namespace kx
