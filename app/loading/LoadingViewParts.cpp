/*
 * Builds the parts that the loading view templates share and stores a reference to each in the
 * view, which later drives them through those references. The clips do not hold the bar: they look
 * it up by name whenever they are sampled. A template can therefore add the clips before the bar,
 * as the logo and scenery views do.
 */
#include "app/loading/LoadingViewParts.h"

#include <algorithm>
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

// Shared by AddProgressBar and SetBarAlpha; if the two names differed, the fade would find no bar
// and the pictures would stay at alpha 0.
constexpr const char* kProgressBarName = "ProgressBar";

// The bar's pictures start see-through (`InitUI`); the show clip fades them in and the hide clip out,
// so the bar is seen while the load steps fill it.
void SetBarAlpha(engine::Node& root, float alpha) {
    engine::Node* bar = root.Find(kProgressBarName);
    auto* progress = bar != nullptr ? bar->GetComponent<engine::ui::UIProgressBar>() : nullptr;
    if (progress == nullptr) {
        return;
    }
    for (engine::ui::UIWidget* widget :
         {progress->foregroundWidget.Get(), progress->backgroundWidget.Get()}) {
        if (widget != nullptr) {
            widget->SetAlpha(alpha);
        }
    }
}

// Makes a clip whose alpha follows the played share of its length. With 0.5 seconds, a sample at
// 0.125 gives 0.25, so a fade-in sets alpha 0.25 and a fade-out 0.75.
engine::ui::ClipPtr BarFadeClip(const std::string& name, float seconds, bool fadeIn) {
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    // Captured by value, because the clip is sampled long after this function has returned.
    clip->sample = [seconds, fadeIn](engine::Node& root, float time) {
        // A length of zero or less counts as finished, which avoids the division; the clamp holds
        // late samples at the end value.
        const float done = seconds > 0 ? std::clamp(time / seconds, 0.0f, 1.0f) : 1.0f;
        SetBarAlpha(root, fadeIn ? done : 1.0f - done);
    };
    return clip;
}

}  // namespace

void LoadingViewParts::AddClips(engine::Node& root, KXUILoadingObject& view, const std::string& showName,
                                const std::string& hideName, float seconds) {
    view.m_ShowAnimationName = showName;
    view.m_HideAnimationName = hideName;
    auto* animation = root.AddComponent<engine::ui::Animation>();
    // The clips wait for PlayShowAnimation or PlayHideAnimation, which find them by the names
    // stored above.
    animation->playAutomatically = false;
    animation->AddClip(BarFadeClip(showName, seconds, true));
    animation->AddClip(BarFadeClip(hideName, seconds, false));
    view.m_Animation = engine::Ref<engine::ui::Animation>(animation);
}

void LoadingViewParts::AddCommonBG(engine::Node& root, KXUILoadingObject& view) {
    engine::Node* background = root.CreateChild("CommonBG");
    view.m_CommonBGLoader = engine::Ref<KXCommonBGLoader>(background->AddComponent<KXCommonBGLoader>());
}

void LoadingViewParts::AddProgressBar(engine::Node& root, KXUILoadingObject& view) {
    engine::Node* bar = root.CreateChild(kProgressBarName);
    bar->GetTransform().SetLocalPosition({0.0f, -480.0f, 0.0f});
    auto* progress = bar->AddComponent<engine::ui::UIProgressBar>();
    auto* back = bar->AddComponent<engine::ui::UISprite>();
    back->spriteName = "Loading_BarBack";
    back->SetDimensions(560, 24);
    // A child of the bar, so switching the bar's node off hides the fill together with the back;
    // depth 1 draws it in front.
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
    // One line at any version: the label takes the width it prints.
    label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
    view.m_VersionLabel = engine::Ref<engine::ui::UILabel>(label);
}

}  // namespace kx
