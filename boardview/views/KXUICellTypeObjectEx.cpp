/*
 * Controls a mask tile whose sprite can leave the tile's node to be drawn above the blocks and
 * later come back. Showing and hiding therefore act on the sprite's node and not on the tile's,
 * which the sprite may no longer hang under.
 */
#include "boardview/views/KXUICellTypeObjectEx.h"

#include "engine/CloneMap.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {

void KXUICellTypeObjectEx_TutorialLocker::SetSpriteName(const std::string& name) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->spriteName = name;
    }
}

void KXUICellTypeObjectEx_TutorialLocker::SetAlpha(float alpha) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->SetAlpha(alpha);
    }
}

void KXUICellTypeObjectEx_TutorialLocker::SetActiveSprite(bool on) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        NodeUtil::SetActive(sprite->GetNode(), on);
    }
}

void KXUICellTypeObjectEx_TutorialLocker::OnReturnParent() {
    // Skipped when the sprite is already home. Passing true keeps its world place, so the tile
    // does not jump on return.
    if (engine::ui::UISprite* sprite = m_Sprite.Get();
        sprite != nullptr && sprite->GetNode().GetParent() != &GetNode()) {
        sprite->GetNode().SetParent(&GetNode(), true);
    }
}

void KXUICellTypeObjectEx_TutorialLocker::OnSetHighDepthParent(engine::Node* parent) {
    // The mask tile always re-parents, even under the parent it already has.
    if (engine::ui::UISprite* sprite = m_Sprite.Get(); sprite != nullptr && parent != nullptr) {
        sprite->GetNode().SetParent(parent, true);
    }
}

// Points a copied tile at its own sprite instead of the source tile's.
void KXUICellTypeObjectEx_TutorialLocker::RemapReferences(const engine::CloneMap& map) {
    m_Sprite = map.Remap(m_Sprite);
}

}  // namespace kx
