#include <memory>

#include "app/loading/KXUILoading.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/AnimationClip.h"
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
constexpr float kLogoAnimationSeconds = 0.5f;

engine::ui::ClipPtr TimedClip(const char* name, float seconds) {
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    return clip;
}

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
    cover->AddComponent<engine::ui::BoxCollider>();
    screen->m_WidgetAlpha = engine::Ref<engine::ui::UIWidget>(coverSprite);

    screen->m_LoadingObjectParent = engine::Ref<engine::Node>(root.CreateChild("LoadingObject"));
    screen->m_PreLoadingGroup = engine::Ref<engine::Node>(root.CreateChild("PreLoading"));
    screen->m_RuntimeLoadingGruop = engine::Ref<engine::Node>(root.CreateChild("RuntimeLoading"));
}

void BuildLogoView(engine::Node& root) {
    auto* view = root.AddComponent<KXUILoadingObject>();
    view->m_ShowAnimationName = "LogoShow";
    view->m_HideAnimationName = "LogoHide";
    auto* animation = root.AddComponent<engine::ui::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(TimedClip("LogoShow", kLogoAnimationSeconds));
    animation->AddClip(TimedClip("LogoHide", kLogoAnimationSeconds));
    view->m_Animation = engine::Ref<engine::ui::Animation>(animation);

    engine::Node* background = root.CreateChild("CommonBG");
    view->m_CommonBGLoader = engine::Ref<KXCommonBGLoader>(background->AddComponent<KXCommonBGLoader>());

    engine::Node* logo = root.CreateChild("Logo");
    auto* logoSprite = logo->AddComponent<engine::ui::UISprite>();
    logoSprite->spriteName = "Logo_Title";
    logoSprite->SetDimensions(480, 240);
    logo->GetTransform().SetLocalPosition({0.0f, 200.0f, 0.0f});

    engine::Node* bar = root.CreateChild("ProgressBar");
    bar->GetTransform().SetLocalPosition({0.0f, -480.0f, 0.0f});
    auto* progress = bar->AddComponent<engine::ui::UIProgressBar>();
    auto* back = bar->AddComponent<engine::ui::UISprite>();
    back->spriteName = "Loading_BarBack";
    back->SetDimensions(560, 24);
    engine::Node* fill = bar->CreateChild("Fill");
    auto* front = fill->AddComponent<engine::ui::UISprite>();
    front->spriteName = "Loading_BarFill";
    front->SetDimensions(560, 24);
    front->SetDepth(1);
    progress->backgroundWidget = engine::Ref<engine::ui::UIWidget>(back);
    progress->foregroundWidget = engine::Ref<engine::ui::UIWidget>(front);
    view->m_LoadProgressBar = engine::Ref<engine::ui::UIProgressBar>(progress);

    engine::Node* version = root.CreateChild("Version");
    version->GetTransform().SetLocalPosition({0.0f, -560.0f, 0.0f});
    auto* label = version->AddComponent<engine::ui::UILabel>();
    label->SetFontSize(20);
    view->m_VersionLabel = engine::Ref<engine::ui::UILabel>(label);
}

}  // namespace

void KXUILoading::RegisterTemplates() {
    engine::TemplateRegistry::Register(TemplatePath, &BuildLoadingScreen);
    engine::TemplateRegistry::Register(LogoViewPath, &BuildLogoView);
}

}  // namespace kx
