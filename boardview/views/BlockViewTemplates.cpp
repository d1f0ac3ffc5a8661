/*
 * Builds the node trees of the block view and of the block objects, and registers a builder for
 * each under its template path. A builder receives a root node, adds the view component and child
 * nodes, and stores pointers to them in the component's fields. The object builders share
 * ObjectRoot, whose Anim child is the parent for their art, so the state clips move all of it
 * together. Tweens are added disabled, so they move nothing until something enables them.
 */
#include "boardview/views/BlockViewTemplates.h"

#include <memory>
#include <string>

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockObjectClips.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/KXUIBlock.h"
#include "boardview/views/KXUIBlockObjectGimmicks.h"
#include "boardview/views/UIBlockObjectFactory.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Animation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "uikit/depth/KXUIWidgetDepthController.h"
#include "uikit/view/UIGemVirtualLight.h"
#include "uikit/view/UIGemVirtualLightController.h"

namespace kx {
namespace {

constexpr int kSize = BlockViewTemplates::kBlockSize;
constexpr const char* kGimmickAtlas = IngameArtCatalog::kGimmickAtlas;
constexpr float kShineAlpha = 0.45f;
// Turned so that the light's tint is a warm white.
constexpr engine::Vec3 kLightTurn{-40, 40, 0};
// One flash of the sheen; its curve peaks halfway, at 0.3 seconds.
constexpr float kShimmerSeconds = 0.6f;
constexpr float kBoxOpenSeconds = 0.5f;

// Pads to the width used in sprite names: 7 gives "07" and 20 gives "20". Meant for values from 0
// to 99; a larger one keeps all its digits.
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Returns the tween it was given, so a tween can be added, disabled and stored in a field in one
// expression.
template <class T>
T* Disabled(T* tween) {
    tween->SetEnabled(false);
    return tween;
}

// Root with the object component and its depth controller, and the node the state clips move.
template <class T>
T* ObjectRoot(engine::Node& root, engine::Node** content) {
    auto* object = root.AddComponent<T>();
    object->m_WidgetDepthController = root.AddComponent<KXUIWidgetDepthController>();
    // The clips write scale and position on this child, which leaves the root's own transform free
    // for whatever places the object.
    engine::Node* anim = root.CreateChild("Anim");
    auto* animation = anim->AddComponent<engine::ui::Animation>();
    BlockObjectClips::AddStateClips(*animation);
    animation->SetEnabled(false);
    object->m_Animation = animation;
    *content = anim;
    return object;
}

// For kinds that show a single still picture. T must have m_Sprite and m_MainIconSprite, and both
// point at the same sprite, so a change through one shows in the other.
template <class T>
void GimmickTemplate(engine::Node& root, const std::string& sprite, int depth, int size) {
    engine::Node* content = nullptr;
    auto* object = ObjectRoot<T>(root, &content);
    object->m_Sprite = BlockViewArt::AddSprite(*content, "Sprite", kGimmickAtlas, sprite, depth, size);
    object->m_MainIconSprite = object->m_Sprite;
}

// The tween gets its own Pulse node between Anim and the sprite, because the state clips write
// scale on Anim. The two scales multiply instead of overwriting each other: 1.25 from
// MakeSpecialBlock and 1.1 from the tween show as 1.375.
template <class T>
void PulseTemplate(engine::Node& root, const std::string& sprite) {
    engine::Node* content = nullptr;
    auto* object = ObjectRoot<T>(root, &content);
    engine::Node* pulse = content->CreateChild("Pulse");
    auto* tween = Disabled(pulse->AddComponent<engine::ui::TweenScale>());
    tween->from = {1, 1, 1};
    tween->to = {1.1f, 1.1f, 1};
    tween->duration = 0.5f;
    // PingPong runs 0.5 seconds up and 0.5 seconds back, so a whole pulse takes one second.
    tween->style = engine::ui::UITweener::Style::PingPong;
    object->m_twScale = tween;
    object->m_Sprite = BlockViewArt::AddSprite(*pulse, "Sprite", kGimmickAtlas, sprite, 2, kSize);
    object->m_MainIconSprite = object->m_Sprite;
}

// A sheen that flashes over the block now and then, tinted by the direction its light faces.
void AddShimmer(engine::Node& content, KXUIBlockObject& object) {
    engine::Node* light = content.CreateChild("VirtualLight");
    light->GetTransform().SetLocalRotation(engine::Quat::FromEuler(kLightTurn));
    auto* shine =
        BlockViewArt::AddSprite(*light, "Shine", IngameArtCatalog::kCellAtlas, "fx_block_shine", 2, kSize);
    // Starts transparent, so the sheen stays unseen until the flash runs.
    shine->SetAlpha(0);
    auto* virtualLight = light->AddComponent<UIGemVirtualLight>();
    virtualLight->m_TargetWidget = shine;
    auto* flash = Disabled(shine->GetNode().AddComponent<engine::ui::TweenAlpha>());
    flash->from = 0;
    flash->to = kShineAlpha;
    flash->duration = kShimmerSeconds;
    // Eased from 0 to 1 and back: alpha goes from 0 to 0.45 at 0.3 seconds and is 0 again at 0.6,
    // which leaves the sheen hidden after each flash.
    flash->animationCurve = engine::ui::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // The controller gets both the flash and the light, while the block object keeps a pointer to
    // the light alone.
    auto* controller = light->AddComponent<UIGemVirtualLightController>();
    controller->m_Tweener = flash;
    controller->m_VirtualLight = virtualLight;
    object.m_VirtualLight = virtualLight;
}

// This kind keeps its picture in m_BlockSprite rather than m_Sprite, so it wires its fields here
// instead of using GimmickTemplate.
void NormalTemplate(engine::Node& root) {
    engine::Node* content = nullptr;
    auto* object = ObjectRoot<KXUIBlockObject_Normal>(root, &content);
    object->m_BlockSprite = BlockViewArt::AddSprite(*content, "Block", IngameArtCatalog::kColourBlockAtlas,
                                                    "item_Red_1", 1, kSize);
    object->m_MainIconSprite = object->m_BlockSprite;
    AddShimmer(*content, *object);
}

void MergeTemplate(engine::Node& root, int level) {
    engine::Node* content = nullptr;
    auto* object = ObjectRoot<KXUIBlockObject_VezidErereBlock>(root, &content);
    // The enum values of the merge kinds must run on without gaps, one above their level: level 1
    // is value 2 and level 20 is value 21. Register uses the same sum, so both have to change
    // together.
    object->m_BlockObjectType = static_cast<BlockObjectType>(level + 1);
    // Level 3 gives "G_VezidErere03" for the body and "G_VezidErere03_num" for its number.
    const std::string name = "G_VezidErere" + TwoDigits(level);
    object->m_Sprite = BlockViewArt::AddSprite(*content, "Sprite", kGimmickAtlas, name, 1, kSize);
    object->m_MainIconSprite = object->m_Sprite;
    // The number sits in a node of its own, so it can be switched or moved as a group apart from
    // the body.
    engine::Node* number = content->CreateChild("Number");
    BlockViewArt::AddSprite(*number, "Level", kGimmickAtlas, name + "_num", 3, kSize);
    object->m_NumberGroup = number;
    // These nodes are created without art or components; they give the object's three gold fields
    // a node to point at.
    object->m_GoldGetTransform = content->CreateChild("GoldGet");
    object->m_GolGetGroup = content->CreateChild("GoldGetGroup");
    object->m_GoldMaxGroup = content->CreateChild("GoldMaxGroup");
}

void TowerTemplate(engine::Node& root) {
    engine::Node* content = nullptr;
    auto* object = ObjectRoot<KXUIBlockObject_TransmissionTower>(root, &content);
    object->m_Sprite =
        BlockViewArt::AddSprite(*content, "Sprite", kGimmickAtlas, "G_TransmissionTower00", 2, kSize);
    object->m_MainIconSprite = object->m_Sprite;
    // Pointers to the three separately named fields let one loop fill them in order.
    engine::Ref<engine::ui::UISprite>* lights[] = {&object->m_LightSprite01, &object->m_LightSprite02,
                                                   &object->m_LightSprite03};
    for (int i = 0; i < 3; ++i) {
        auto* light = BlockViewArt::AddSprite(*content, "Light0" + std::to_string(i + 1), kGimmickAtlas,
                                              "G_TransmissionTower0" + std::to_string(i + 1), 4, 16);
        // The lights stack upwards from the first: y is -18, 0 and 18 for sprites 01, 02 and 03.
        // Picture 00 is the tower itself, at a lower depth than the lights.
        light->GetTransform().SetLocalPosition({0, -18.0f + 18.0f * i, 0});
        *lights[i] = light;
    }
}

// Back and front are separate sprites at depths 10 and 12, both above the 1 to 4 that the block
// bodies and their details use here. The front one serves as the main icon.
void IceTemplate(engine::Node& root) {
    engine::Node* content = nullptr;
    auto* object = ObjectRoot<KXUIBlockObject_Ice>(root, &content);
    object->m_BackSprite = BlockViewArt::AddSprite(*content, "Back", kGimmickAtlas, "G_IceBack", 10, kSize);
    object->m_Sprite = BlockViewArt::AddSprite(*content, "Sprite", kGimmickAtlas, "G_Ice01Front", 12, kSize);
    object->m_MainIconSprite = object->m_Sprite;
}

void PresentBoxTemplate(engine::Node& root) {
    // Has to run first: it creates the component and the Anim child that the following lines look
    // up.
    PulseTemplate<KXUIBlockObject_PresentBox>(root, "G_PresentBox");
    auto* box = root.GetComponent<KXUIBlockObject_PresentBox>();
    engine::Node* open = root.Find("Anim")->CreateChild("Open");
    box->m_RewardBoxOpenTransform = open;
    auto* animation = open->AddComponent<engine::ui::Animation>();
    animation->playAutomatically = false;
    // The clip has a name and a length but no sampler, so it measures half a second without moving
    // the node. The particle burst below has the same duration, and neither starts by itself.
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = "RewardBoxOpen";
    clip->length = kBoxOpenSeconds;
    animation->AddClip(clip);
    box->m_RewardBoxOpenAnimation = animation;
    auto* boom = open->CreateChild("Boom")->AddComponent<engine::ui::ParticleSystem>();
    boom->duration = kBoxOpenSeconds;
    boom->playOnAwake = false;
    box->m_RewardBoxBoom = boom;
}

engine::Node* Child(engine::Node& parent, const char* name) {
    return parent.CreateChild(name);
}

// Nests one node per kind of movement, from TransferRoot down to Root, so that transfer, swap
// nudge, scale, fade, virtual nudge and bounce add up instead of overwriting one another's
// transform. Changing the nesting changes which effects carry which others.
void BlockTemplate(engine::Node& root) {
    auto* view = root.AddComponent<KXUIBlock>();
    engine::Node* transfer = Child(root, "TransferRoot");
    engine::Node* reserve = Child(*transfer, "ReserveSwap");
    // The collider hangs beside BounceGroup, not inside it, so it follows transfers and swap
    // nudges while bounces, fades and the group's scale tween leave the touch area alone.
    engine::Node* collider = Child(*reserve, "DragCollider");
    auto* colliderWidget = collider->AddComponent<engine::ui::UIWidget>();
    colliderWidget->SetDimensions(KXUIBlock::kColliderSize, KXUIBlock::kColliderSize);
    colliderWidget->SetDepth(KXUIBlock::kColliderDepth);
    engine::Node* group = Child(*reserve, "BounceGroup");
    engine::Node* alpha = Child(*group, "AlphaGroup");
    // The widget has no size of its own; it shares its node with the alpha tween added further
    // down.
    alpha->AddComponent<engine::ui::UIWidget>()->SetDimensions(0, 0);
    engine::Node* virtualPos = Child(*alpha, "VirtualPos");
    engine::Node* height = Child(*virtualPos, "BounceHeight");
    engine::Node* bounce = Child(*height, "Bounce");
    engine::Node* content = Child(*bounce, "Root");
    engine::Node* objectsRoot = Child(*content, "ObjectsRoot");
    engine::Node* visible = Child(*content, "Visible");
    engine::Node* objects = Child(*visible, "Objects");
    // These four nodes sit directly under the root and have no children, so a clip or tween
    // playing on them moves no picture. The view receives their transforms beside the players and
    // can read the values from there.
    engine::Node* fakeHeight = Child(root, "FakeBounceHeight");
    engine::Node* fakeBounce = Child(root, "FakeBounce");
    engine::Node* virtualHeight = Child(root, "VirtualHeight");
    engine::Node* virtualPosScale = Child(root, "VirtualPosScale");

    view->m_RootObject = content;
    view->m_BlockObjectRootTransform = objectsRoot;
    view->m_VisibleTransform = visible;
    view->m_TransferRoot = transfer;
    view->m_ReserveSwapTransferRoot = reserve;
    // A nudge goes out to its offset and comes back, so a refused swap ends where it began.
    auto* nudge = Disabled(reserve->AddComponent<engine::ui::TweenPosition>());
    nudge->animationCurve = engine::ui::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // The nudge follows the game's time scale, so it slows and pauses with it.
    nudge->ignoreTimeScale = false;
    view->m_twReserveSwapTransferRoot = nudge;
    view->m_BlockObjectParent = objects;
    view->m_BounceParent = bounce;
    view->m_BounceParentHeightScale = height;
    view->m_twBounceParentVirtualHeightScalePos =
        Disabled(virtualHeight->AddComponent<engine::ui::TweenPosition>());
    // Position and scale share one node without conflict, since each tween writes a different part
    // of the transform.
    view->m_twBounceParentVirtualPos = Disabled(virtualPosScale->AddComponent<engine::ui::TweenPosition>());
    view->m_twBounceParentVirtualScale = Disabled(virtualPosScale->AddComponent<engine::ui::TweenScale>());
    auto* heightClip = fakeHeight->AddComponent<engine::ui::Animation>();
    BlockObjectClips::AddBounceHeightClip(*heightClip);
    heightClip->SetEnabled(false);
    view->m_FakeBounceAnimHeightScale = heightClip;
    view->m_FakeBounceAnimHeightScaleTransform = fakeHeight;
    auto* squashClip = fakeBounce->AddComponent<engine::ui::Animation>();
    BlockObjectClips::AddBounceSquashClip(*squashClip);
    squashClip->SetEnabled(false);
    view->m_FakeBounceAnim = squashClip;
    view->m_FakeBounceAnimTransform = fakeBounce;
    view->m_VirtualPositionTransform = virtualPos;
    view->m_BounceParentVirtualHeightScalePosTransform = virtualHeight;
    view->m_BounceParentVirtualPosAndScaleTransform = virtualPosScale;
    view->m_DragCollider = collider->AddComponent<engine::ui::BoxCollider>();
    view->m_DragColliderWidget = colliderWidget;
    view->m_twAlpha = Disabled(alpha->AddComponent<engine::ui::TweenAlpha>());
    view->m_BounceGroup = group;
    view->m_twScale = Disabled(group->AddComponent<engine::ui::TweenScale>());
}

// The path comes from UIBlockObjectFactory instead of being spelled out here, so the factory
// remains the one place that defines it.
void RegisterObject(BlockObjectType kind, engine::TemplateRegistry::Builder builder) {
    engine::TemplateRegistry::Register(UIBlockObjectFactory::TemplatePathOf(kind), std::move(builder));
}

}  // namespace

void BlockViewTemplates::Register() {
    engine::TemplateRegistry::Register(KXUIBlock::TemplatePath, &BlockTemplate);
    RegisterObject(BlockObjectType::Normal, &NormalTemplate);
    for (int level = 1; level <= 20; ++level) {
        // The level is captured by value, because the builder can run long after the loop variable
        // is gone.
        RegisterObject(static_cast<BlockObjectType>(level + 1),
                       [level](engine::Node& root) { MergeTemplate(root, level); });
    }
    RegisterObject(BlockObjectType::RoundWall, [](engine::Node& root) {
        GimmickTemplate<KXUIBlockObject_RoundWall>(root, "G_RoundWall", 2, kSize);
    });
    RegisterObject(BlockObjectType::PresentBox, &PresentBoxTemplate);
    RegisterObject(BlockObjectType::Brick, [](engine::Node& root) {
        GimmickTemplate<KXUIBlockObject_Brick>(root, "G_Brick01", 2, kSize);
    });
    RegisterObject(BlockObjectType::Powerplant, [](engine::Node& root) {
        PulseTemplate<KXUIBlockObject_Powerplant>(root, "G_Powerplant");
    });
    RegisterObject(BlockObjectType::TransmissionTower, &TowerTemplate);
    RegisterObject(BlockObjectType::Bubble, [](engine::Node& root) {
        // The bubble fills the whole 78-unit cell instead of the usual 72, and its depth of 12
        // lies above the block bodies' 1 and 2.
        GimmickTemplate<KXUIBlockObject_Bubble>(root, "G_Bubble01", 12, 78);
    });
    RegisterObject(BlockObjectType::Ice, &IceTemplate);
}

}  // namespace kx
