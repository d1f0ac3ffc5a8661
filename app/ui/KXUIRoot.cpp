/*
 * Keeps the current UI root and works out two height figures from it. Create instantiates the
 * registered template, then publishes its component both as the current instance and through
 * UIRootAccess; FreeInstance withdraws the two together. The builder sets up the camera, the panel
 * and the layer parents, and RemapReferences carries those references over to a copy.
 */
#include "app/ui/KXUIRoot.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Transform.h"
#include "engine/ui/UIPanel.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceLoader.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {

KXUIRoot::~KXUIRoot() {
    // A second Create replaces the instance while the older root may still exist; when that one
    // goes, the newer must stay published.
    if (instance_.Get() == this) {
        FreeInstance();
    }
}

KXUIRoot* KXUIRoot::Create() {
    const engine::Node* prototype = ResourceLoader::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    KXUIRoot* root = node != nullptr ? node->GetComponent<KXUIRoot>() : nullptr;
    if (root == nullptr) {
        return nullptr;
    }
    node->SetName(NodeName);
    instance_ = engine::Ref<KXUIRoot>(root);
    UIRootAccess::Set(root);
    return root;
}

KXUIRoot* KXUIRoot::Get() {
    return instance_.Get();
}

void KXUIRoot::FreeInstance() {
    instance_.Reset();
    UIRootAccess::Set(nullptr);
}

float KXUIRoot::GetResolutionHeightGap() {
    const KXUIRoot* root = Get();
    if (root == nullptr || root->UIRoot() == nullptr) {
        return 1.0f;
    }
    const int manual = root->UIRoot()->manualHeight;
    // Never negative: with a manual height of 1280, an active height of 1560 gives 280 and one of
    // 1200 gives 0.
    return static_cast<float>(std::max(manual, root->UIRoot()->GetActiveHeight()) - manual);
}

float KXUIRoot::GetResolutionHeightMulFactor() {
    const KXUIRoot* root = Get();
    // A manual height of zero or less also gives 1, which keeps the division below valid.
    if (root == nullptr || root->UIRoot() == nullptr || root->UIRoot()->manualHeight <= 0) {
        return 1.0f;
    }
    const int manual = root->UIRoot()->manualHeight;
    // An active height of 1560 over a manual 1280 gives 1.21875; 1200 is raised to 1280 first and
    // gives 1.
    return static_cast<float>(std::max(manual, root->UIRoot()->GetActiveHeight())) /
           static_cast<float>(manual);
}

void KXUIRoot::Start() {
    // The position is applied from the field, so a root made from the template sits at the
    // builder's origin and not at the header's default of 1000 up.
    GetTransform().SetLocalPosition(m_LocalPosition);
}

void KXUIRoot::RemapReferences(const engine::CloneMap& map) {
    // The copied fields still name the source's nodes, so a reference added to the class must be
    // remapped here as well.
    m_UIRoot = map.Remap(m_UIRoot);
    m_UICamera = map.Remap(m_UICamera);
    m_UIParent = map.Remap(m_UIParent);
    m_FieldParent = map.Remap(m_FieldParent);
    m_IngameParent = map.Remap(m_IngameParent);
    m_PopupParent = map.Remap(m_PopupParent);
    m_TutorialParent = map.Remap(m_TutorialParent);
    m_CacheParent = map.Remap(m_CacheParent);
}

void KXUIRoot::RegisterTemplate() {
    engine::TemplateRegistry::Register(TemplatePath, [](engine::Node& node) {
        auto* root = node.AddComponent<KXUIRoot>();
        // The window draws and hit-tests every UI tree through the first camera, so all of them share
        // the world origin.
        root->m_LocalPosition = {0.0f, 0.0f, 0.0f};
        root->m_UIRoot = engine::Ref<engine::ui::UIRoot>(node.AddComponent<engine::ui::UIRoot>());
        root->m_UICamera = engine::Ref<engine::ui::UICamera>(node.AddComponent<engine::ui::UICamera>());
        node.AddComponent<engine::ui::UIPanel>();
        // Children in drawing order: later parents draw above earlier ones.
        auto parent = [&node](const char* name) { return engine::Ref<engine::Node>(node.CreateChild(name)); };
        root->m_FieldParent = parent("FieldParent");
        root->m_IngameParent = parent("IngameParent");
        root->m_UIParent = parent("UIParent");
        root->m_PopupParent = parent("PopupParent");
        root->m_TutorialParent = parent("TutorialParent");
        root->m_CacheParent = parent("CacheParent");
        root->m_CacheParent->SetActive(false);
    });
}

}  // namespace kx
