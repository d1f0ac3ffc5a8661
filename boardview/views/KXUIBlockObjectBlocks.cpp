/*
 * Implements the parts drawn by a single block sprite, the gimmicks drawn by a sprite plus a list
 * to grey, and the merge levels with their gold groups. They fill in the hooks that
 * KXUIBlockObject calls on initialization, reset and grey mode. Sprites and groups are optional,
 * and a setter without its target does nothing.
 */
#include "boardview/views/KXUIBlockObjectBlocks.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/UISprite.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {

void KXUIBlockObject_BlockBase::SetSpriteAlpha(float alpha) {
    if (engine::ui::UISprite* sprite = m_BlockSprite.Get()) {
        sprite->SetAlpha(alpha);
    }
}

void KXUIBlockObject_BlockBase::SetBlockSpriteName(const std::string& name) {
    if (engine::ui::UISprite* sprite = m_BlockSprite.Get()) {
        sprite->spriteName = name;
    }
}

void KXUIBlockObject_BlockBase::RemapReferences(const engine::CloneMap& map) {
    KXUIBlockObject::RemapReferences(map);
    m_BlockSprite = map.Remap(m_BlockSprite);
}

void KXUIBlockObject_Normal::SetBlockInfo(BlockType type) {
    SetBlockSpriteName(UIDisplayUtil::GetBlockSpriteName(type));
}

// Replaces the base reset, so it repeats the jam switch and adds the alpha. Without that, a block
// faded through SetSpriteAlpha would still be see-through when shown again.
void KXUIBlockObject_Normal::OnResetInfo() {
    SetActiveJam(false);
    SetSpriteAlpha(1.0f);
}

void KXUIBlockObject_Gimmick::SetSpriteName(const std::string& name) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->spriteName = name;
    }
}

void KXUIBlockObject_Gimmick::OnActiveGrayMode() {
    for (const auto& sprite : m_GraySpriteList) {
        SetGrayScale(sprite.Get(), true);
    }
    SetGrayScale(m_Sprite.Get(), true);
}

// Must cover the same sprites as OnActiveGrayMode, or some would stay grey.
void KXUIBlockObject_Gimmick::OnDeactiveGrayMode() {
    for (const auto& sprite : m_GraySpriteList) {
        SetGrayScale(sprite.Get(), false);
    }
    SetGrayScale(m_Sprite.Get(), false);
}

void KXUIBlockObject_Gimmick::RemapReferences(const engine::CloneMap& map) {
    KXUIBlockObject::RemapReferences(map);
    for (auto& sprite : m_GraySpriteList) {
        sprite = map.Remap(sprite);
    }
    m_Sprite = map.Remap(m_Sprite);
}

bool KXUIBlockObject_VezidErereBlock::OnInitialize() {
    SetActiveGoldMaxGroup(false);
    SetActiveGoldGetGroup(false);
    return true;
}

// The two nodes are opposites: true shows the max group and hides m_GoldGetTransform, false does
// the reverse. The false passed by OnInitialize therefore leaves m_GoldGetTransform switched on.
void KXUIBlockObject_VezidErereBlock::SetActiveGoldMaxGroup(bool on) {
    if (engine::Node* group = m_GoldMaxGroup.Get()) {
        NodeUtil::SetActive(*group, on);
    }
    if (engine::Node* get = m_GoldGetTransform.Get()) {
        NodeUtil::SetActive(*get, !on);
    }
}

void KXUIBlockObject_VezidErereBlock::SetActiveGoldGetGroup(bool on) {
    if (engine::Node* group = m_GolGetGroup.Get()) {
        NodeUtil::SetActive(*group, on);
    }
}

// The zero returned without a node looks like a real position at the origin, so callers cannot
// tell the two apart.
engine::Vec3 KXUIBlockObject_VezidErereBlock::GetGoldGetUIWorldPos() const {
    const engine::Node* node = m_GoldGetTransform.Get();
    return node != nullptr ? node->GetTransform().GetPosition() : engine::Vec3{};
}

// The base call comes first and covers the inherited sprites and animation; only the fields added
// here remain.
void KXUIBlockObject_VezidErereBlock::RemapReferences(const engine::CloneMap& map) {
    KXUIBlockObject_Gimmick::RemapReferences(map);
    m_GoldGetTransform = map.Remap(m_GoldGetTransform);
    m_GolGetGroup = map.Remap(m_GolGetGroup);
    m_GoldMaxGroup = map.Remap(m_GoldMaxGroup);
    m_NumberGroup = map.Remap(m_NumberGroup);
}

}  // namespace kx
