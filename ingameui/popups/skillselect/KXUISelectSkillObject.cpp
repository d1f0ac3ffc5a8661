/*
 * Makes a selectable skill item from its template, gives it a skill, a callback and an icon, and
 * keeps a name for the tutorial. Click handling and the icon itself are left to the shared base.
 */
#include "ingameui/popups/skillselect/KXUISelectSkillObject.h"

#include "engine/CloneMap.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "tables/records/SkillRecords.h"

namespace kx {

KXUISelectSkillObject* KXUISelectSkillObject::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUISelectSkillObject>() : nullptr;
}

// SetIcon also keeps the atlas and sprite names, so they can be read back through AtlasName and
// SpriteName.
bool KXUISelectSkillObject::Set(const KXSkillData& row, ClickCallback onClick) {
    Store(row, std::move(onClick));
    SetIcon(row.IconAtlas, row.IconSprite);
    return true;
}

// An empty name does not count as given, so a later call can still set one.
void KXUISelectSkillObject::AddTutorialFocusComponent(const std::string& name) {
    if (tutorialFocusName_.empty()) {
        tutorialFocusName_ = name;
    }
}

void KXUISelectSkillObject::RemapReferences(const engine::CloneMap& map) {
    KXUISkillItemBase::RemapReferences(map);
    m_TutorialFocosObject = map.Remap(m_TutorialFocosObject);
}

}  // namespace kx
