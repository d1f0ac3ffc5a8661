/*
 * Registers builders for the bee, ladybug and wing decorations. Each builder adds its group
 * component and sprites to the root and stores the animation there; bees and ladybugs share one
 * builder and get a flight clip, wings do not.
 */
#include "boardview/views/BoardDecorationTemplates.h"

#include <memory>
#include <string>

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/KXUIDecorationGroup.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Animation.h"

namespace kx {
namespace {

using Templates = BoardDecorationTemplates;
constexpr const char* kAtlas = IngameArtCatalog::kCellAtlas;
constexpr int kSize = 40;

engine::ui::Animation* AddAnimation(engine::Node& root, bool withFlight) {
    auto* animation = root.AddComponent<engine::ui::Animation>();
    animation->playAutomatically = false;
    // This clip has no sampler, so it loops for one second at a time without moving anything.
    auto normal = std::make_shared<engine::ui::AnimationClip>();
    normal->name = Templates::kNormalClip;
    normal->length = 1.0f;
    normal->wrapMode = engine::ui::WrapMode::Loop;
    animation->AddClip(std::move(normal));
    if (withFlight) {
        auto fly = std::make_shared<engine::ui::AnimationClip>();
        fly->name = Templates::kFlyClip;
        fly->length = Templates::kFlyClipLength;
        // Rises at a steady speed: halfway through the clip y is half of kFlyRise. The animation
        // sits on the root, so all the sprites below rise together.
        fly->sample = [](engine::Node& node, float time) {
            node.GetTransform().SetLocalPosition(
                {0, Templates::kFlyRise * time / Templates::kFlyClipLength, 0});
        };
        animation->AddClip(std::move(fly));
    }
    return animation;
}

template <typename Group>
void FlyingGroupTemplate(engine::Node& root, const std::string& sprite) {
    auto* group = root.AddComponent<Group>();
    // The group receives the same constants that AddAnimation uses to name the clips, so the names
    // it plays by match the clips that exist.
    group->m_NormalAnimationiName = Templates::kNormalClip;
    group->m_FlyAnimationiName = Templates::kFlyClip;
    BlockViewArt::AddSprite(root, "Left", kAtlas, sprite, 20, kSize);
    BlockViewArt::AddSprite(root, "Right", kAtlas, sprite, 20, kSize);
    group->m_Animation = AddAnimation(root, true);
}

// One sprite of double size, 80 units, shows both wings; without a flight clip there is no clip
// name to pass on.
void WingGroupTemplate(engine::Node& root) {
    auto* group = root.AddComponent<KXUIWingGroup>();
    BlockViewArt::AddSprite(root, "Wings", kAtlas, "BlockWing", 20, kSize * 2);
    group->m_Animation = AddAnimation(root, false);
}

}  // namespace

void BoardDecorationTemplates::Register() {
    engine::TemplateRegistry::Register(KXUIBeeGroup::TemplatePath, [](engine::Node& root) {
        FlyingGroupTemplate<KXUIBeeGroup>(root, "Bee");
    });
    engine::TemplateRegistry::Register(KXUILadyBugGroup::TemplatePath, [](engine::Node& root) {
        FlyingGroupTemplate<KXUILadyBugGroup>(root, "LadyBug");
    });
    engine::TemplateRegistry::Register(KXUIWingGroup::TemplatePath, &WingGroupTemplate);
}

}  // namespace kx
