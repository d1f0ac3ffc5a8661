/*
 * Makes one entry of a skill list by cloning its template, hands the skill and callback to the
 * shared base, and switches the check mark and the explanation part on or off. A switch whose
 * reference is empty does nothing.
 */
#include "ingameui/popups/skillselect/KXUIRankSelectSkillObject.h"

#include "engine/CloneMap.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

KXUIRankSelectSkillObject* KXUIRankSelectSkillObject::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUIRankSelectSkillObject>() : nullptr;
}

// The row's icon is not passed to SetIcon, so AtlasName and SpriteName stay empty for this item.
// The result is true for every row.
bool KXUIRankSelectSkillObject::Set(const KXSkillData& row, ClickCallback onClick) {
    Store(row, std::move(onClick));
    return true;
}

void KXUIRankSelectSkillObject::SetCheckSprite(bool show) {
    if (engine::ui::UISprite* check = m_CheckSprite.Get()) {
        check->GetNode().SetActive(show);
    }
}

void KXUIRankSelectSkillObject::SetActiveExplainGroup(bool show) {
    if (engine::Node* group = m_ExplainGroup.Get()) {
        group->SetActive(show);
    }
}

void KXUIRankSelectSkillObject::RemapReferences(const engine::CloneMap& map) {
    KXUISkillItemBase::RemapReferences(map);
    m_CheckSprite = map.Remap(m_CheckSprite);
    m_ExplainGroup = map.Remap(m_ExplainGroup);
}

}  // namespace kx
