#include "app/loading/LoadingViewParts.h"

#include <memory>

#include "app/core/ui/KXCommonBG.h"
#include "app/loading/KXUILoadingObject.h"
#include "engine/Node.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

namespace kx {

namespace {

engine::ui::ClipPtr TimedClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    return clip;
}

}  // namespace

void LoadingViewParts::AddClips(engine::Node& root, KXUILoadingObject& view, const std::string& showName,
                                const std::string& hideName, float seconds) {
    view.m_ShowAnimationName = showName;
    view.m_HideAnimationName = hideName;
    auto* animation = root.AddComponent<engine::ui::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(TimedClip(showName, seconds));
    animation->AddClip(TimedClip(hideName, seconds));
    view.m_Animation = engine::Ref<engine::ui::Animation>(animation);
}

void LoadingViewParts::AddCommonBG(engine::Node& root, KXUILoadingObject& view) {
    engine::Node* background = root.CreateChild("CommonBG");
    view.m_CommonBGLoader = engine::Ref<KXCommonBGLoader>(background->AddComponent<KXCommonBGLoader>());
}

void LoadingViewParts::AddProgressBar(engine::Node& root, KXUILoadingObject& view) {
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
    view.m_LoadProgressBar = engine::Ref<engine::ui::UIProgressBar>(progress);
}

void LoadingViewParts::AddVersionLabel(engine::Node& root, KXUILoadingObject& view) {
    engine::Node* version = root.CreateChild("Version");
    version->GetTransform().SetLocalPosition({0.0f, -560.0f, 0.0f});
    auto* label = version->AddComponent<engine::ui::UILabel>();
    label->SetFontSize(20);
    view.m_VersionLabel = engine::Ref<engine::ui::UILabel>(label);
}

}  // namespace kx
