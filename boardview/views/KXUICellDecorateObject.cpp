/*
 * Builds and drives one border tile whose two sprites can hang in different places of the node
 * tree. Create copies the tile from a template, Initialize gives the main sprite its picture and
 * hides the second one, and the second takes its picture, parent and colour through separate
 * calls. Once SetDecoCellParent has moved the second sprite to another parent, it no longer
 * follows this node, so its place and visibility have to be set on their own. A setter whose
 * sprite reference is empty does nothing.
 */
#include "boardview/views/KXUICellDecorateObject.h"

#include "boardview/views/BlockViewArt.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

// The result is null when the template does not load or cannot be copied, so callers check it
// before Initialize.
KXUICellDecorateObject* KXUICellDecorateObject::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUICellDecorateObject>() : nullptr;
}

bool KXUICellDecorateObject::Initialize(const std::string& atlasPath, const std::string& spriteName) {
    SetInfo(atlasPath, spriteName);
    // The second sprite has two switches, its node's active state and its own enabled flag. With
    // the node off and the flag on, a later SetActiveDecoCellSprite(true) is enough to show it,
    // even if an earlier use had cleared the flag.
    SetActiveDecoCellSprite(false);
    SetEnableDecoCellSprite(true);
    return true;
}

void KXUICellDecorateObject::SetInfo(const std::string& atlasPath, const std::string& spriteName) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->atlas = BlockViewArt::Atlas(atlasPath);
        sprite->spriteName = spriteName;
    }
}

void KXUICellDecorateObject::SetDecoCellSprite(const std::string& atlasPath, const std::string& spriteName) {
    if (engine::ui::UISprite* sprite = m_DecoCellSprite.Get()) {
        sprite->atlas = BlockViewArt::Atlas(atlasPath);
        sprite->spriteName = spriteName;
    }
}

void KXUICellDecorateObject::SetDecoCellParent(engine::Node* parent) {
    engine::ui::UISprite* sprite = m_DecoCellSprite.Get();
    if (sprite == nullptr || parent == nullptr) {
        return;
    }
    engine::Node& node = sprite->GetNode();
    if (node.GetParent() != parent) {
        // The world place need not be kept here, because the position is overwritten right after.
        node.SetParent(parent, false);
    }
    // This runs even under an unchanged parent, so a repeated call brings the sprite back over a
    // tile that has moved. The place is copied once, not tracked.
    node.GetTransform().SetPosition(GetTransform().GetPosition());
}

void KXUICellDecorateObject::ModDepth(int depth) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        // The depth is set, not accumulated: with the default offset of 2, an argument of 5 gives
        // 7 however often it is called.
        sprite->SetDepth(depth + m_DecoCellSpriteDepth);
    }
}

// Does not reach the second sprite while that hangs under another parent; SetActiveDecoCellSprite
// switches it there.
void KXUICellDecorateObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXUICellDecorateObject::SetActiveSprite(bool on) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->SetEnabled(on);
    }
}

void KXUICellDecorateObject::SetActiveDecoCellSprite(bool on) {
    if (engine::ui::UISprite* sprite = m_DecoCellSprite.Get()) {
        NodeUtil::SetActive(sprite->GetNode(), on);
    }
}

void KXUICellDecorateObject::SetEnableDecoCellSprite(bool on) {
    if (engine::ui::UISprite* sprite = m_DecoCellSprite.Get()) {
        sprite->SetEnabled(on);
    }
}

void KXUICellDecorateObject::SetDecoCellSpriteColor(engine::ui::Color colour) {
    if (engine::ui::UISprite* sprite = m_DecoCellSprite.Get()) {
        sprite->SetColor(colour);
    }
}

void KXUICellDecorateObject::SetColor(engine::ui::Color colour) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->SetColor(colour);
    }
}

void KXUICellDecorateObject::SetParent(engine::Node* parent) {
    if (parent != nullptr && GetNode().GetParent() != parent) {
        TransformUtil::AttachChildWithLayer(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

void KXUICellDecorateObject::SetLocalPosition(engine::ui::Vec2 position) {
    GetTransform().SetLocalPosition({position.x, position.y, 0});
}

void KXUICellDecorateObject::SetName(const std::string& name) {
    GetNode().SetName(name);
}

// A copied tile must point at its own sprites, or its setters would change those of the tile it
// was copied from.
void KXUICellDecorateObject::RemapReferences(const engine::CloneMap& map) {
    m_Sprite = map.Remap(m_Sprite);
    m_DecoCellSprite = map.Remap(m_DecoCellSprite);
}

}  // namespace kx
