#pragma once

#include "boardview/views/KXUIBlockObject.h"
#include "foundation/kinds/BlockKinds.h"

namespace kx {

// A block drawn by one sprite (`m_BlockSprite`).
class KXUIBlockObject_BlockBase : public KXUIBlockObject {
public:
    engine::Ref<engine::ui::UISprite> m_BlockSprite;

    void SetSpriteAlpha(float alpha);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void SetBlockSpriteName(const std::string& name);
    void OnResetInfo() override { SetActiveJam(false); }
    void OnActiveGrayMode() override { SetGrayScale(m_BlockSprite.Get(), true); }
    void OnDeactiveGrayMode() override { SetGrayScale(m_BlockSprite.Get(), false); }
};

// A coloured block.
class KXUIBlockObject_Normal final
    : public engine::Cloneable<KXUIBlockObject_Normal, KXUIBlockObject_BlockBase> {
public:
    void SetBlockInfo(BlockType type);

protected:
    BlockObjectType OnGetBlockObjectType() const override { return BlockObjectType::Normal; }
    bool OnInitialize() override { return true; }
    void OnRelease() override {}
    void OnResetInfo() override;
};

// A gimmick or prop drawn by `m_Sprite` (optional) and greyed with the sprites of `m_GraySpriteList`.
class KXUIBlockObject_Gimmick : public KXUIBlockObject {
public:
    std::vector<engine::Ref<engine::ui::UISprite>> m_GraySpriteList;
    engine::Ref<engine::ui::UISprite> m_Sprite;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void SetSpriteName(const std::string& name);
    void OnActiveGrayMode() override;
    void OnDeactiveGrayMode() override;
    bool OnInitialize() override { return true; }
    void OnRelease() override {}
    void OnResetInfo() override {}
};

// One merge level; one class serves all twenty templates, each naming its own kind. The gold groups
// are used when the same templates show buildings on the field.
class KXUIBlockObject_VezidErereBlock final
    : public engine::Cloneable<KXUIBlockObject_VezidErereBlock, KXUIBlockObject_Gimmick> {
public:
    engine::Ref<engine::Node> m_GoldGetTransform;
    engine::Ref<engine::Node> m_GolGetGroup;
    engine::Ref<engine::Node> m_GoldMaxGroup;
    engine::Ref<engine::Node> m_NumberGroup;
    BlockObjectType m_BlockObjectType = BlockObjectType::VezidErere01;

    void SetActiveGoldMaxGroup(bool on) override;
    void SetActiveGoldGetGroup(bool on) override;
    engine::Vec3 GetGoldGetUIWorldPos() const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    BlockObjectType OnGetBlockObjectType() const override { return m_BlockObjectType; }
    bool OnInitialize() override;
    void OnResetInfo() override {}
};

}  // namespace kx
