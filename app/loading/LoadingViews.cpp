/*
 * Registers a builder for each path of the loading table, so that a prefab name from a table row
 * can be turned into a view. The logo and intro paths share the builder passed in, while the four
 * places share BuildSceneryView and differ in their picture alone.
 */
#include "app/loading/LoadingViews.h"

#include <string>

#include "app/loading/KXUILoadingObject.h"
#include "app/loading/LoadingViewParts.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/UISprite.h"

namespace kx {
namespace {

// Length of both the show and the hide clip, and so the duration the view reports for each.
constexpr float kSceneryAnimationSeconds = 0.3f;

// A full-width picture of the place over the common background, with the bar and version below it.
void BuildSceneryView(engine::Node& root, const std::string& place) {
    auto* view = root.AddComponent<KXUILoadingObject>();
    LoadingViewParts::AddClips(root, *view, "LoadingShow", "LoadingHide", kSceneryAnimationSeconds);
    LoadingViewParts::AddCommonBG(root, *view);
    engine::Node* picture = root.CreateChild("Picture");
    auto* sprite = picture->AddComponent<engine::ui::UISprite>();
    // The place name completes the sprite name: "Town" gives "Loading_Town". A new place needs a
    // sprite named this way.
    sprite->spriteName = "Loading_" + place;
    sprite->SetDimensions(600, 600);
    sprite->SetDepth(1);
    picture->GetTransform().SetLocalPosition({0.0f, 120.0f, 0.0f});
    LoadingViewParts::AddProgressBar(root, *view);
    LoadingViewParts::AddVersionLabel(root, *view);
}

}  // namespace

void LoadingViews::Register(Builder logoView) {
    engine::TemplateRegistry::Register(LogoPath, logoView);
    engine::TemplateRegistry::Register(IntroPath, logoView);
    // A builder receives nothing but the root node, so each lambda supplies its own place name.
    engine::TemplateRegistry::Register(TownPath, [](engine::Node& root) { BuildSceneryView(root, "Town"); });
    engine::TemplateRegistry::Register(HarbourPath,
                                       [](engine::Node& root) { BuildSceneryView(root, "Harbour"); });
    engine::TemplateRegistry::Register(CastlePath,
                                       [](engine::Node& root) { BuildSceneryView(root, "Castle"); });
    engine::TemplateRegistry::Register(ShopPath, [](engine::Node& root) { BuildSceneryView(root, "Shop"); });
}

}  // namespace kx
