#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"

namespace kx {

// An animated decoration that sits on a block (bees, ladybugs, wings).
class KXUIDecorationGroup : public engine::Component {
public:
    engine::Ref<engine::ui::Animation> m_Animation;

    void RemapReferences(const engine::CloneMap& map) override;
    void SetActive(bool on);
    // Re-parents and resets the local transform.
    void SetParent(engine::Node* parent);
};

// A decoration that can turn and take off.
class KXUIFlyingDecorationGroup : public KXUIDecorationGroup {
public:
    // The clip names keep the spelling of the stored templates.
    std::string m_NormalAnimationiName;
    std::string m_FlyAnimationiName;

    void SetRotateZ(float degrees);
    // Plays the fly clip and samples it at once, so its first frame shows in this frame.
    void PlayFlyEffect();
};

class KXUIBeeGroup final : public engine::Cloneable<KXUIBeeGroup, KXUIFlyingDecorationGroup> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIGimmickBeeGroup";
    static KXUIBeeGroup* CreateInstance();
};

class KXUILadyBugGroup final : public engine::Cloneable<KXUILadyBugGroup, KXUIFlyingDecorationGroup> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIGimmickLadyBugGroup";
    static KXUILadyBugGroup* CreateInstance();
};

class KXUIWingGroup final : public engine::Cloneable<KXUIWingGroup, KXUIDecorationGroup> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIBlockWingGroup";
    static KXUIWingGroup* CreateInstance();
};

}  // namespace kx
