#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "uikit/screen/IUIRootService.h"

namespace kx {

// The single root of the game's 2D UI: its camera and the parents under which each layer of screens is
// built. The current instance also serves the screen fitting as its UI root service.
class KXUIRoot : public engine::Cloneable<KXUIRoot>, public IUIRootService {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/UI Root";
    static constexpr const char* NodeName = "UI Root";

    engine::Vec3 m_LocalPosition{0.0f, 1000.0f, 0.0f};
    engine::Ref<engine::ui::UIRoot> m_UIRoot;
    engine::Ref<engine::ui::UICamera> m_UICamera;
    engine::Ref<engine::Node> m_UIParent;
    engine::Ref<engine::Node> m_FieldParent;
    engine::Ref<engine::Node> m_IngameParent;
    engine::Ref<engine::Node> m_PopupParent;
    engine::Ref<engine::Node> m_TutorialParent;
    engine::Ref<engine::Node> m_CacheParent;

    KXUIRoot() = default;
    KXUIRoot(const KXUIRoot& other) = default;
    ~KXUIRoot() override;

    // Instantiates the template and makes it the current instance; none when the template is missing.
    static KXUIRoot* Create();
    static KXUIRoot* Get();
    // Forgets the instance; the node stays.
    static void FreeInstance();
    // 1 without an instance; otherwise the UI height above the design height.
    static float GetResolutionHeightGap();
    // 1 without an instance; otherwise the active height over the design height (at least 1).
    static float GetResolutionHeightMulFactor();

    engine::ui::UICamera* UICamera() const { return m_UICamera.Get(); }
    engine::ui::UIRoot* UIRoot() const { return m_UIRoot.Get(); }
    engine::Node* UIParent() const { return m_UIParent.Get(); }
    engine::Node* FieldUIParent() const { return m_FieldParent.Get(); }
    engine::Node* IngameParent() const { return m_IngameParent.Get(); }
    engine::Node* PopupParent() const { return m_PopupParent.Get(); }
    engine::Node* TutorialParent() const { return m_TutorialParent.Get(); }
    engine::Node* CacheParent() const { return m_CacheParent.Get(); }

    engine::ui::UIRoot* GetToolkitRoot() const override { return UIRoot(); }
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Registers the template's builder.
    static void RegisterTemplate();

private:
    static inline engine::Ref<KXUIRoot> instance_;
};

}  // namespace kx
