#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "foundation/kinds/ViewKinds.h"
#include "uikit/depth/KXUIWidgetDepthController.h"
#include "uikit/view/UIGemVirtualLight.h"

namespace kx {

// One drawn part of a block: a coloured block, a merge block, a gimmick or a prop. Objects are made
// from a template per visual kind and are only shown and hidden afterwards (UIBlockObjectSet).
class KXUIBlockObject : public engine::Component {
public:
    engine::Ref<engine::ui::UISprite> m_MainIconSprite;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<KXUIWidgetDepthController> m_WidgetDepthController;
    std::vector<engine::Ref<engine::Node>> m_AnimationTransformContainer;
    // The shimmer on a target widget; optional.
    engine::Ref<UIGemVirtualLight> m_VirtualLight;

    BlockObjectType GetBlockObjectType() const { return OnGetBlockObjectType(); }
    void SetActive(bool active);
    bool IsActive() const;
    void SetParent(engine::Node* parent);

    bool Initialzie();
    void ResetInfo();
    void Release() { OnRelease(); }
    void ResetAnimInfo() { OnResetAnimInfo(); }
    // The shimmer stops (its widget turns white) while the block is grey, and plays again after.
    void ActiveGrayMode();
    void DeactiveGrayMode();

    void PlayAnimation(const std::string& clipName, float speed, bool stopFirst);
    float GetAnimationLength(const std::string& clipName) const;
    void StopAnim();

    void ModSpriteDepth(int depth);
    void SetAddDepth(int depth);
    void ResetSpriteDepth();
    bool UseAddDepth() const { return true; }

    engine::Vec3 GetMainIconWorldTopPos() const;
    engine::Vec3 GetMainIconLocalTopPos() const;

    virtual void SetBGSpriteName(const std::string&) {}
    virtual void SetActiveJam(bool) {}
    virtual bool GetActiveJam() const { return false; }
    virtual void SetActiveGoldMaxGroup(bool) {}
    virtual void SetActiveGoldGetGroup(bool) {}
    virtual engine::Vec3 GetGoldGetUIWorldPos() const { return {}; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    KXUIBlockObject() = default;
    KXUIBlockObject(const KXUIBlockObject&) = default;

    virtual BlockObjectType OnGetBlockObjectType() const = 0;
    virtual bool OnInitialize() = 0;
    virtual void OnRelease() = 0;
    virtual void OnResetInfo() = 0;
    virtual void OnActiveGrayMode() {}
    virtual void OnDeactiveGrayMode() {}
    virtual void OnResetAnimInfo() {}

    // The sprite's greyscale switch; nothing without a sprite.
    static void SetGrayScale(engine::ui::UISprite* sprite, bool on);
};

}  // namespace kx
