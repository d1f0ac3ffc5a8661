/*
 * Builds the letter-box overlay and hands out its component. The registered builder makes the
 * light parent and the marker as children of the root, Create instantiates that template, and
 * RemapReferences turns both references to the copy's own children.
 */
#include "app/ui/KXUILetterBox.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/UILabel.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceLoader.h"
#include "localserver/prefs/AppStatePrefs.h"

namespace kx {

KXUILetterBox* KXUILetterBox::Create() {
    engine::Node* node = NodeUtil::Instantiate(ResourceLoader::Load<engine::Node>(TemplatePath));
    return node != nullptr ? node->GetComponent<KXUILetterBox>() : nullptr;
}

void KXUILetterBox::UpdateDevelopMode() {
    if (engine::Node* marker = m_DevelopMode.Get()) {
        marker->SetActive(AppStatePrefs::IsDeveloperMode());
    }
}

void KXUILetterBox::RemapReferences(const engine::CloneMap& map) {
    // A copy starts with the source's references, so a new node field needs its line here too.
    m_GlobalLightParent = map.Remap(m_GlobalLightParent);
    m_DevelopMode = map.Remap(m_DevelopMode);
}

void KXUILetterBox::RegisterTemplate() {
    engine::TemplateRegistry::Register(TemplatePath, [](engine::Node& root) {
        auto* letterBox = root.AddComponent<KXUILetterBox>();
        letterBox->m_GlobalLightParent = engine::Ref<engine::Node>(root.CreateChild("GlobalLight"));
        engine::Node* marker = root.CreateChild("DevelopMode");
        marker->AddComponent<engine::ui::UILabel>()->SetText("DEV");
        // The marker starts hidden and stays so until UpdateDevelopMode is called.
        marker->SetActive(false);
        letterBox->m_DevelopMode = engine::Ref<engine::Node>(marker);
    });
}

}  // namespace kx
