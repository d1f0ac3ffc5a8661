#include "app/loading/KXUILoading.h"
#include "app/loading/LoadingViewParts.h"
#include "app/loading/LoadingViews.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace kx {
namespace {

// Above the scene screens, below the popups (panel depth 100 and up): the intro asks its questions
// over the loading screen.
constexpr int kLoadingPanelDepth = 90;
// Below the views' common background, which shows in its colour over the cover.
constexpr int kCoverDepth = -200;
constexpr float kLogoAnimationSeconds = 0.5f;

void BuildLoadingScreen(engine::Node& root) {
    root.AddComponent<engine::ui::UIRoot>();
    root.AddComponent<engine::ui::UICamera>();
    root.AddComponent<engine::ui::UIPanel>()->SetDepth(kLoadingPanelDepth);
    auto* screen = root.AddComponent<KXUILoading>();

    // Covers the screen and takes every touch while the loading screen is up.
    engine::Node* cover = root.CreateChild("Cover");
    auto* coverSprite = cover->AddComponent<engine::ui::UISprite>();
    coverSprite->spriteName = "Loading_Cover";
    coverSprite->SetDimensions(4096, 4096);
    coverSprite->SetColor(engine::ui::Color::Black());
    coverSprite->SetDepth(kCoverDepth);
    cover->AddComponent<engine::ui::BoxCollider>();
    screen->m_WidgetAlpha = engine::Ref<engine::ui::UIWidget>(coverSprite);

    screen->m_LoadingObjectParent = engine::Ref<engine::Node>(root.CreateChild("LoadingObject"));
    screen->m_PreLoadingGroup = engine::Ref<engine::Node>(root.CreateChild("PreLoading"));
    screen->m_RuntimeLoadingGruop = engine::Ref<engine::Node>(root.CreateChild("RuntimeLoading"));
}

void BuildLogoView(engine::Node& root) {
    auto* view = root.AddComponent<KXUILoadingObject>();
    LoadingViewParts::AddClips(root, *view, "LogoShow", "LogoHide", kLogoAnimationSeconds);
    LoadingViewParts::AddCommonBG(root, *view);

    engine::Node* logo = root.CreateChild("Logo");
    auto* logoSprite = logo->AddComponent<engine::ui::UISprite>();
    logoSprite->spriteName = "Logo_Title";
    logoSprite->SetDimensions(480, 240);
    logo->GetTransform().SetLocalPosition({0.0f, 200.0f, 0.0f});

    LoadingViewParts::AddProgressBar(root, *view);
    LoadingViewParts::AddVersionLabel(root, *view);
}

}  // namespace

void KXUILoading::RegisterTemplates() {
    engine::TemplateRegistry::Register(TemplatePath, &BuildLoadingScreen);
    engine::TemplateRegistry::Register(LogoViewPath, &BuildLogoView);
    LoadingViews::Register(&BuildLogoView);
}

}  // namespace kx
