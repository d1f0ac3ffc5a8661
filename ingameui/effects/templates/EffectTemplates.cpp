/*
 * Builds the node trees of the effects in code and registers their builders with
 * engine::TemplateRegistry, one path per EffectKind. A builder puts a panel and the effect
 * component on the root, hangs pictures, labels, trails and clips below it, and stores pointers to
 * them in the effect's public fields, which is how the effect reaches its parts later. Effects
 * that need just one burst share RegisterTimed; the others have a Build function passed through
 * Add. The builders keep no state between calls, so each run yields a tree with its own nodes and
 * clips.
 */
#include "ingameui/effects/templates/EffectTemplates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Animation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimation.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "ingameui/effects/BlockMergeCompleteEffect.h"
#include "ingameui/effects/BoardFeedbackEffects.h"
#include "ingameui/effects/CurrencyEffects.h"
#include "ingameui/effects/EffectTemplatePaths.h"
#include "ingameui/effects/GimmickEffects.h"
#include "ingameui/effects/MissionMoveEffects.h"
#include "ingameui/effects/RewardEffects.h"
#include "ingameui/effects/StageStartEffect.h"
#include "ingameui/effects/TextureAnimations.h"
#include "ingameui/effects/TimedEffects.h"
#include "ingameui/effects/templates/GeneratedEffectMotion.h"
#include "ingameui/main/KXUIMissionIconGroup.h"
#include "ingameui/parts/MissionIconTemplates.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTarget.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTargetCurve.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillNormal.h"
#include "uikit/depth/KXUIWidgetDepthController.h"

namespace kx {
namespace {

using engine::Node;
using engine::ui::UILabel;
using engine::ui::UISprite;

// Effects draw above the board and its blocks; the banner above the whole screen.
constexpr int kEffectPanelDepth = 60;
// The stage start banner's mission icons sit on a second panel one step higher, at 86, so leave
// that depth free when adding other panels.
constexpr int kBannerPanelDepth = 85;
// The hard banner's word stands out in warm yellow over its red picture.
constexpr engine::ui::Color kHardMarkColour{1.0f, 0.86f, 0.2f, 1.0f};
// Picture widths per second.
constexpr float kBannerDriftSpeed = 0.25f;
// A skill's flight mark, larger than a block (the board's cells are 80 wide) so that it reads over them.
constexpr int kSkillFlightSize = 120;
// Width of the curve flight's mark. It shares the height of 120 with the straight flight, which
// makes its picture 180 by 120.
constexpr int kSkillTrailLength = 180;
// The ribbon's body, inside its notched ends.
constexpr int kBannerShineWidth = 460;
// Against the 640 by 300 background, a centred 460 by 180 shine leaves 90 free at the left and
// right and 60 above and below.
constexpr int kBannerShineHeight = 180;
constexpr float kBannerShineAlpha = 0.4f;

// Returns the effect so that the builder can fill its fields. The panel depth places the whole
// effect against other panels, while the small depths given to sprites and labels order them
// within it.
template <class T>
T* Root(Node& root, int panelDepth = kEffectPanelDepth) {
    root.AddComponent<engine::ui::UIPanel>()->SetDepth(panelDepth);
    return root.AddComponent<T>();
}

// Gives the picture a child node of its own, so a caller can move, scale or animate it without
// touching its siblings. An empty spriteName is allowed for pictures that are chosen later through
// a field of the effect, such as m_NumberSprite.
UISprite* Sprite(Node& parent, const std::string& name, const std::string& spriteName, int width, int height,
                 int depth = 1) {
    auto* sprite = parent.CreateChild(name)->AddComponent<UISprite>();
    sprite->spriteName = spriteName;
    sprite->SetDimensions(width, height);
    sprite->SetDepth(depth);
    return sprite;
}

// No size is set because the box grows with its text, which suits the counters that are created
// empty and filled later. The default depth of 5 puts text over the sprites here, which use 1 to
// 3.
UILabel* Label(Node& parent, const std::string& name, const std::string& text, int fontSize, int depth = 5) {
    auto* label = parent.CreateChild(name)->AddComponent<UILabel>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    label->effectStyle = UILabel::Effect::Outline;
    label->SetDepth(depth);
    return label;
}

// A picture that grows and fades out: the stand-in for bursts, flashes and hits.
UISprite* Burst(Node& parent, const std::string& spriteName, int size, float duration, float fromScale = 0.4f,
                float toScale = 1.3f) {
    UISprite* sprite = Sprite(parent, "Burst", spriteName, size, size);
    // The motion sits on the sprite's own node, so its scaling multiplies with that of any parent
    // the effect scales and does not overwrite it.
    auto* motion = sprite->GetNode().AddComponent<GeneratedEffectMotion>();
    motion->duration = duration;
    motion->fromScale = fromScale;
    motion->toScale = toScale;
    motion->fromAlpha = 1;
    motion->toAlpha = 0;
    motion->widget = sprite;
    return sprite;
}

// Fades a widget in over a short time; effects that start their widget hidden show it this way.
void FadeIn(UISprite& sprite, float duration) {
    // The scale range stays at its default of 1 to 1, so the picture keeps its size and just its
    // alpha changes.
    auto* motion = sprite.GetNode().AddComponent<GeneratedEffectMotion>();
    motion->duration = duration;
    motion->fromAlpha = 0;
    motion->toAlpha = 1;
    motion->widget = &sprite;
}

// The trail does not start by itself. The builders store it in a field of the effect, which has to
// play it.
engine::ui::ParticleSystem* Trail(Node& parent, float duration) {
    auto* trail = parent.CreateChild("Trail")->AddComponent<engine::ui::ParticleSystem>();
    trail->duration = duration;
    trail->startLifetime = 0.2f;
    trail->playOnAwake = false;
    return trail;
}

// Makes a clip without a sample function: it moves nothing and serves as a named stretch of time
// for the effect's Animation. Clips that must move nodes are built by hand, as in
// BuildMergeComplete.
engine::ui::ClipPtr Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// Automatic play is turned off so that the effect picks the clip and the moment.
// BuildMergeComplete turns it back on for its own animation.
engine::ui::Animation* Animation(Node& node) {
    auto* animation = node.AddComponent<engine::ui::Animation>();
    animation->playAutomatically = false;
    return animation;
}

// Registers an effect whose whole look is one burst. The duration goes to the burst's motion and
// nowhere else; T's own fields keep the values they were constructed with.
template <class T>
void RegisterTimed(EffectKind kind, const std::string& spriteName, int size, float duration) {
    // The name is captured by value because the builder outlives this call, and a captured
    // reference to spriteName would dangle.
    engine::TemplateRegistry::Register(EffectTemplatePath(kind), [spriteName, size, duration](Node& root) {
        Root<T>(root);
        Burst(root, spriteName, size, duration);
    });
}

// The burst and the trail both read m_Duration from the new effect, so a changed default in the
// class carries over to both.
void BuildBlockDestroyed(Node& root) {
    auto* effect = Root<KXUIEffect_BlockDestroyed>(root);
    Burst(root, "fx_block_burst", 120, effect->m_Duration);
    effect->m_ExplosionFX = Trail(root, effect->m_Duration);
}

// Two block pictures start 50 to the left and right of the centre and are drawn together by a
// sampled clip, with a flash over them. Holders carry the positions, so the sprites inside stay at
// their local origin.
void BuildMergeComplete(Node& root) {
    auto* effect = Root<KXUIEffect_BlockMergeComplete>(root);
    // The names Merge, First and Second are looked up again by the slide clip below, so rename
    // them in both places.
    Node* merge = root.CreateChild("Merge");
    effect->m_MergeTransform = merge;
    for (int i = 0; i < 2; ++i) {
        Node* holder = merge->CreateChild(i == 0 ? "First" : "Second");
        holder->GetTransform().SetLocalPosition({i == 0 ? -50.0f : 50.0f, 0, 0});
        UISprite* sprite = Sprite(*holder, "Block", "fx_merge_block", 96, 96);
        auto* depth = holder->AddComponent<KXUIWidgetDepthController>();
        (i == 0 ? effect->m_Sprite1 : effect->m_Sprite2) = sprite;
        (i == 0 ? effect->m_Sprite1DepthController : effect->m_Sprite2DepthController) = depth;
        // The holders are listed in the order First, Second, the same order as m_Sprite1 and
        // m_Sprite2.
        effect->m_MergeInverseTransform.emplace_back(holder);
    }
    // The flash starts when its node is shown, not after the slide. Its 0.5 s equal the two clips
    // together, 0.3 + 0.2.
    Burst(root, "fx_merge_flash", 140, 0.5f);
    // The two blocks slide together, then the flash fades.
    auto* clips = Animation(root);
    // Built by hand since Clip gives no way to set a sample function.
    auto slide = std::make_shared<engine::ui::AnimationClip>();
    slide->name = KXUIEffect_BlockMergeComplete::kClipNames[0];
    slide->length = 0.3f;
    // Captures no node and searches from the one it is handed, so the clip is not tied to the tree
    // it was built with. A captured pointer would keep moving the nodes of that first tree.
    slide->sample = [](Node& node, float time) {
        Node* pair = node.Find("Merge");
        if (pair == nullptr) {
            return;
        }
        // The offset shrinks linearly: 50 at 0 s, 25 at 0.15 s, 0 at 0.3 s. Without the min, a
        // later time would make it negative and the blocks would pass through each other.
        const float offset = 50.0f * (1.0f - std::min(1.0f, time / 0.3f));
        pair->Find("First")->GetTransform().SetLocalPosition({-offset, 0, 0});
        pair->Find("Second")->GetTransform().SetLocalPosition({offset, 0, 0});
    };
    // The clips are added in the order of kClipNames: the slide first, then the 0.2 s remainder
    // that moves nothing.
    clips->AddClip(slide);
    clips->AddClip(Clip(KXUIEffect_BlockMergeComplete::kClipNames[1], 0.2f));
    effect->m_ClipContainer = clips;
    // Overrides the default from Animation(), so this effect's clips start without a call.
    clips->playAutomatically = true;
}

void BuildSwapMove(Node& root) {
    auto* effect = Root<KXUIEffect_BlockSwapMove>(root);
    Burst(root, "fx_swap_trail", 60, 0.3f, 1.0f, 0.6f);
    effect->m_ParticlsSystem = Trail(root, 0.3f);
}

// The title is fixed text 30 above the centre. The count starts empty and is reachable through
// m_ComboLabel, and the clip takes its length from m_Duration.
void BuildComboPlus(Node& root) {
    auto* effect = Root<KXUIEffect_ComboPlus>(root);
    Label(root, "Title", "Combo", 30)->GetTransform().SetLocalPosition({0, 30, 0});
    effect->m_ComboLabel = Label(root, "Count", "", 48);
    auto* animation = Animation(root);
    animation->AddClip(Clip("ComboPlus", effect->m_Duration));
    effect->m_Animation = animation;
}

void BuildIngameMakeBuilding(Node& root) {
    auto* effect = Root<KXUIEffect_IngameMakeBuilding>(root);
    // Grows from 66 to its full 110 while fading, in place of the default range that overshoots to
    // 1.3.
    Burst(root, "fx_building_made", 110, 0.6f, 0.6f, 1.0f);
    effect->m_Label = Label(root, "Level", "", 36);
    auto* animation = Animation(root);
    animation->AddClip(Clip("MakeBuilding", effect->m_Duration));
    effect->m_Animation = animation;
}

// The banner and the text are siblings under one parent. The fade acts on the banner's widget,
// while m_ShuffleParent covers both.
void BuildShuffle(Node& root) {
    auto* effect = Root<KXUIEffect_Shuffle>(root);
    Node* parent = root.CreateChild("ShuffleParent");
    UISprite* banner = Sprite(*parent, "Banner", "fx_shuffle_banner", 520, 120);
    FadeIn(*banner, 0.3f);
    Label(*parent, "Text", "Shuffle!", 52);
    effect->m_ShuffleParent = parent;
    effect->m_ShffleWidget = banner;
}

// T needs a public m_Widget that can take a sprite. The exclamation mark is a separate child of
// the root and is not part of that field.
template <class T>
void BuildWarning(Node& root) {
    auto* effect = Root<T>(root);
    UISprite* sign = Sprite(root, "Sign", "fx_warning", 200, 80);
    FadeIn(*sign, 0.2f);
    Label(root, "Mark", "!", 48);
    effect->m_Widget = sign;
}

// This effect has no fields to wire, so the pointer returned by Root is dropped.
void BuildGameWin(Node& root) {
    Root<KXUIEffect_GameWinAnim>(root);
    Burst(root, "fx_win_flourish", 360, 0.8f, 0.5f, 1.0f);
    Label(root, "Text", "Clear!", 72);
}

// Builds both the normal and the hard look in one tree, with a shared title, a locker and the
// mission icons on their own panel. Neither background is hidden here; the choice is left to the
// effect, which gets both nodes.
void BuildStageStart(Node& root) {
    auto* effect = Root<KXUIEffect_StageStartDirect>(root, kBannerPanelDepth);
    Node* locker = root.CreateChild("Locker");
    // The collider spans 720 by 1280, the whole screen, and sits under m_LockerGroup so that it
    // can be switched on or off apart from the pictures.
    locker->AddComponent<engine::ui::BoxCollider>()->size = {720, 1280, 0};
    effect->m_LockerGroup = locker;
    // Each tuple holds the address of the field to fill, so one body can wire both backgrounds.
    // The two tuples must have the same type, or the braced list does not compile.
    for (auto [slot, name, picture] :
         {std::tuple{&effect->m_NormalModeBG, "NormalModeBG", "stage_start_bg_normal"},
          std::tuple{&effect->m_HardModeBG, "HardModeBG", "stage_start_bg_hard"}}) {
        UISprite* background = Sprite(root, name, picture, 640, 300);
        // The ribbon stands still (its notched ends do not tile); a soft light drifts across its body,
        // seamless because the light's picture is clear at both sides.
        UISprite* shine = Sprite(background->GetNode(), "Shine", "fx_light_sweep", kBannerShineWidth,
                                 kBannerShineHeight, 2);
        shine->SetAlpha(kBannerShineAlpha);
        auto material = std::make_shared<engine::ui::Material>();
        // Each shine gets a material of its own, given to both the widget that draws with it and
        // the component that scrolls it. Sharing one between the two backgrounds would let two
        // scrollers act on the same offset.
        engine::ui::UIWidgetMaterial::Set(*shine, material);
        auto* drift = shine->GetNode().AddComponent<KXUvAnimation>();
        // At 0.25 widths a second a full pass takes 4 s, so about half a pass fits into the 2 s
        // clip.
        drift->m_fScrollSpeedX = kBannerDriftSpeed;
        drift->SetMaterial(material);
        *slot = &background->GetNode();
    }
    // The title hangs on the root, so it stays when either background is switched off.
    effect->m_StageNameLabel = Label(root, "Title", "", 44);
    effect->m_StageNameLabel->GetTransform().SetLocalPosition({0, 90, 0});
    // Shown with the hard background, under the mission icons.
    effect->m_HardModeLabel = Label(*effect->m_HardModeBG, "HardMark", "", 34);
    // The label is a child of the node the loop above stored in m_HardModeBG, so this block has to
    // stay after that loop.
    effect->m_HardModeLabel->GetTransform().SetLocalPosition({0, -68, 0});
    effect->m_HardModeLabel->SetColor(kHardMarkColour);
    // The icons draw over the backgrounds on a panel of their own, also while they fly to the mission bar.
    Node* icons = root.CreateChild("MissionIcons");
    icons->AddComponent<engine::ui::UIPanel>()->SetDepth(kBannerPanelDepth + 1);
    auto* group = icons->AddComponent<KXUIMissionIconGroup>();
    // The grid is a child of its own, so laying out the icons does not move the node that carries
    // the panel and the group.
    group->m_Grid = icons->CreateChild("Grid");
    effect->m_MissionIconGroup = group;
    // The icons leave at 0.8 s and land when the 2 s clip ends.
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = "StageStart";
    clip->length = 2.0f;
    // The event leaves 2.0 - 0.8 = 1.2 s for the flight. A change to the clip's length or to the
    // event time changes that span too.
    clip->events.push_back({0.8f, KXUIEffect_StageStartDirect::kMissionMoveEvent, {}, 0.0f, 0});
    auto* animation = Animation(root);
    animation->AddClip(clip);
    effect->m_Animation = animation;
    // Taken from the clip itself, so the name the effect plays cannot drift from the clip that was
    // added.
    effect->m_AnimationClipName = clip->name;
}

// Fills the fields that the two point flights have in common. The caller must have put the effect
// on the root first, and adds its own number display afterwards.
void BuildPointFlight(KXUIEffect_PointFlightBase& effect, Node& root, const std::string& icon) {
    Node* scale = root.CreateChild("Scale");
    effect.m_ScaleTransform = scale;
    UISprite* sprite = Sprite(*scale, "Icon", icon, 72, 72);
    effect.m_IconSprite = sprite;
    // The same sprite serves as the icon and as the effect's main widget, so changes through
    // either field show on one picture.
    effect.m_Widget = sprite;
    effect.m_ParticleSystem = Trail(root, 0.4f);
    auto* animation = Animation(root);
    animation->AddClip(Clip("FlightStart", 0.2f));
    effect.m_Animation = animation;
    // Has to match the name of the clip added above, as do the clip names in the builders below.
    effect.m_StartClipName = "FlightStart";
}

// The factor label hangs on the root and not under Scale, so scaling the icon leaves the text at
// its size.
void BuildAddPointFactor(Node& root) {
    auto* effect = Root<KXUIEffect_IngameAddPointFactor>(root);
    BuildPointFlight(*effect, root, "icon_point_factor");
    UILabel* factor = Label(root, "Factor", "", 30);
    auto* shown = factor->GetNode().AddComponent<KXUIIngameDamageFactor>();
    shown->m_DamageFactorLabel = factor;
    effect->m_DamageFactor = shown;
}

void BuildAddAdsBoost(Node& root) {
    auto* effect = Root<KXUIEffect_IngameAddAdsBoost>(root);
    BuildPointFlight(*effect, root, "icon_ads_boost");
    // Created without a picture, at depth 3 over the icon's 1. Like the factor label, it is
    // outside the Scale node.
    effect->m_NumberSprite = Sprite(root, "Number", "", 40, 40, 3);
}

// Two nested scale nodes let the effect scale the flight as a whole and the icon on its own, since
// the two factors multiply. The glow lies outside both and is the effect's main widget.
void BuildMissionMoveTarget(Node& root) {
    auto* effect = Root<KXUIEffect_IngameMissonMoveToTarget>(root);
    UISprite* glow = Sprite(root, "Glow", "fx_mission_glow", 90, 90);
    effect->m_Widget = glow;
    Node* scale = root.CreateChild("Scale");
    effect->m_ScaleTransform = scale;
    Node* iconScale = scale->CreateChild("IconScale");
    effect->m_IconScaleTransform = iconScale;
    effect->m_NumberSprite = Sprite(*iconScale, "Image", "", 72, 72, 3);
    effect->m_ParticleSystem = Trail(root, 0.4f);
    auto* animation = Animation(root);
    animation->AddClip(Clip("MissionMoveStart", 0.3f));
    effect->m_Animation = animation;
    effect->m_StartClipName = "MissionMoveStart";
}

// The same tree as BuildPointFlight makes, with a 120 wide icon in place of 72 and a clip name of
// its own.
void BuildMoveBuilding(Node& root) {
    auto* effect = Root<KXUIEffect_FieldMoveBuilding>(root);
    Node* scale = root.CreateChild("Scale");
    effect->m_ScaleTransform = scale;
    UISprite* icon = Sprite(*scale, "Icon", "icon_building", 120, 120);
    effect->m_IconSprite = icon;
    effect->m_Widget = icon;
    effect->m_ParticleSystem = Trail(root, 0.4f);
    auto* animation = Animation(root);
    animation->AddClip(Clip("MoveStart", 0.2f));
    effect->m_Animation = animation;
    effect->m_StartClipName = "MoveStart";
}

// The visible parts hang under an inner node named Root, while the effect and its Animation stay
// on the outer one. Switching off m_RootObject therefore hides the icon and trail without
// disabling the effect itself.
void BuildMakeReward(Node& root) {
    auto* effect = Root<KXUIEffect_IngameMakeReward>(root);
    Node* shown = root.CreateChild("Root");
    effect->m_RootObject = shown;
    Node* scale = shown->CreateChild("Scale");
    effect->m_ScaleTransform = scale;
    UISprite* icon = Sprite(*scale, "Icon", "icon_material", 64, 64);
    effect->m_Widget = icon;
    // The frame animation sits on the same node as the icon's sprite.
    effect->m_SpriteAnimation = icon->GetNode().AddComponent<engine::ui::UISpriteAnimation>();
    effect->m_ParticleSystem = Trail(*shown, 0.4f);
    auto* animation = Animation(root);
    animation->AddClip(Clip("RewardStart", 0.2f));
    animation->AddClip(Clip("RewardEnd", 0.2f));
    effect->m_Animation = animation;
    effect->m_StartClipName = "RewardStart";
    effect->m_EndClipName = "RewardEnd";
}

// Makes a bolt one unit high that is stretched and turned through its parents. A vertical scale of
// 300 on Line or Turn, for example, gives a bolt 300 long.
void BuildLightning(Node& root) {
    auto* effect = Root<KXUIEffect_BlockCandyLightning>(root);
    Node* turned = root.CreateChild("Turn");
    effect->m_ScaleTransform = turned;
    Node* line = turned->CreateChild("Line");
    effect->m_LightningParticleSystem = line;
    UISprite* bolt = Sprite(*line, "Bolt", "fx_lightning", 16, 1);
    bolt->SetPivot(engine::ui::Pivot::Bottom);
    // With the pivot at the bottom and one unit of height, the bolt reaches from -1 to 0, so its
    // top end stays at the parent's origin however far it is stretched.
    bolt->GetTransform().SetLocalPosition({0, -1, 0});
    // Burst is not used here because it makes square pictures and scales them. This motion keeps
    // the bolt's own scale at 1, so the parents alone set the length.
    auto* motion = bolt->GetNode().AddComponent<GeneratedEffectMotion>();
    motion->duration = effect->m_DurationTime;
    motion->fromAlpha = 1;
    motion->toAlpha = 0;
    motion->widget = bolt;
}

// The heart needs no field in the effect, so its pointer is dropped; the trail is the one part
// handed over.
void BuildHeartMove(Node& root) {
    auto* effect = Root<KXUIEffect_GimmickHeartRingBoxMoveTarget>(root);
    Sprite(root, "Heart", "fx_heart", 56, 56);
    effect->m_ParticleSystem = Trail(root, 1.0f);
}

void BuildBrickHit(Node& root) {
    auto* effect = Root<KXUIEffect_GimmickBrickHit>(root);
    // Paired by index with the groups below: the first group shows the break, the second and third
    // the cracks. Reordering one array without the other swaps the pictures.
    const char* sprites[] = {"fx_brick_break", "fx_brick_crack2", "fx_brick_crack1"};
    engine::Ref<Node>* groups[] = {&effect->m_HitGroup01, &effect->m_HitGroup02, &effect->m_HitGroup03};
    for (int i = 0; i < 3; ++i) {
        Node* group = root.CreateChild("HitGroup0" + std::to_string(i + 1));
        // Sizes go down with the index: 130, 110, 90.
        Burst(*group, sprites[i], 130 - 20 * i, 0.5f);
        *groups[i] = group;
    }
}

// The first group is the pop and the second the smaller hit. Both are left active, as in
// BuildBrickHit, and the effect has the nodes to choose between them.
void BuildBubbleHit(Node& root) {
    auto* effect = Root<KXUIEffect_GimmickBubbleHit>(root);
    Node* popped = root.CreateChild("HPGroup01");
    Burst(*popped, "fx_bubble_pop", 130, 0.5f);
    effect->m_HPGroup01 = popped;
    Node* hit = root.CreateChild("HPGroup02");
    Burst(*hit, "fx_bubble_hit", 100, 0.5f);
    effect->m_HPGroup02 = hit;
}

// Shared by the gold and material pieces, whose classes must offer the same public field names.
// The icon is the sole difference between the two trees.
template <class T>
void BuildPiece(Node& root, const std::string& icon) {
    auto* effect = Root<T>(root);
    // The end clip plays out during the hide delay.
    effect->m_HideDelayTime = 0.2f;
    Node* scale = root.CreateChild("Scale");
    effect->m_ScaleTransform = scale;
    UISprite* sprite = Sprite(*scale, "Icon", icon, 48, 48);
    effect->m_Widget = sprite;
    // The same icon is entered in the list as well as in m_Widget, so code that walks the list
    // finds it too.
    effect->m_WidgetList.emplace_back(sprite);
    effect->m_SpriteAnimation = sprite->GetNode().AddComponent<engine::ui::UISpriteAnimation>();
    effect->m_ParticleSystem = Trail(root, 0.4f);
    auto* animation = Animation(root);
    animation->AddClip(Clip("PieceStart", 0.1f));
    // Must not outlast the 0.2 s hide delay set above, or the end of the clip would be cut off.
    animation->AddClip(Clip("PieceEnd", 0.2f));
    effect->m_Animation = animation;
    effect->m_StartClipName = "PieceStart";
    effect->m_EndClipName = "PieceEnd";
}

// A skill's flights and in-place plays show a glowing mark; the objects their script step names are shown
// under the scale node too.
void BuildSkillMoveTarget(Node& root) {
    // The scale node lies inside the rotation, so an uneven scale stretches the mark along its own
    // turned axes.
    auto* effect = Root<KXUIEffect_SkillMoveTarget>(root);
    Node* rotation = root.CreateChild("Rotation");
    effect->m_RotationTransform = rotation;
    Node* scale = rotation->CreateChild("Scale");
    effect->m_ScaleTransform = scale;
    effect->m_SkillDirectObjectParent = scale;
    effect->m_AlphaWidget = Sprite(*scale, "Mark", "fx_skill_flight", kSkillFlightSize, kSkillFlightSize);
}

// The nesting is the reverse of BuildSkillMoveTarget: rotation is innermost, so both scales act
// along the unturned axes. A fixed and an animated scale have separate nodes, so animating one
// does not overwrite the other.
void BuildSkillMoveTargetCurve(Node& root) {
    auto* effect = Root<KXUIEffect_SkillMoveTargetCurve>(root);
    Node* staticScale = root.CreateChild("StaticScale");
    effect->m_StaticScaleTransform = staticScale;
    Node* animScale = staticScale->CreateChild("AnimScale");
    effect->m_AnimScaleTransform = animScale;
    Node* rotation = animScale->CreateChild("Rotation");
    effect->m_RotationTransform = rotation;
    effect->m_SkillDirectObjectParent = rotation;
    effect->m_AlphaWidget =
        Sprite(*rotation, "Mark", "fx_skill_flight_curve", kSkillTrailLength, kSkillFlightSize);
}

// The burst scales its own node from 90 to 180 wide, on top of whatever the effect sets on Scale.
// Objects of the skill hang beside the burst and do not follow its growth.
void BuildSkillNormal(Node& root) {
    auto* effect = Root<KXUIEffect_SkillNormal>(root);
    Node* rotate = root.CreateChild("Rotate");
    effect->m_RotateTransform = rotate;
    Node* scale = rotate->CreateChild("Scale");
    effect->m_ScaleTransform = scale;
    effect->m_SkillDirectObjectParent = scale;
    Burst(*scale, "fx_skill_normal", 150, 0.5f, 0.6f, 1.2f);
}

// Takes the builder by value and moves it on, so plain functions and lambdas can both be passed.
void Add(EffectKind kind, engine::TemplateRegistry::Builder builder) {
    engine::TemplateRegistry::Register(EffectTemplatePath(kind), std::move(builder));
}

}  // namespace

// Ties each kind to its builder, after the mission icon templates have been registered. A new
// effect kind needs a line here, and its builder must add the component class that the code
// playing that kind expects.
void EffectTemplates::Register() {
    MissionIconTemplates::Register();
    Add(EffectKind::BlockDestroyed, BuildBlockDestroyed);
    RegisterTimed<KXUIEffect_BlockMakeBuilding>(EffectKind::BlockMakeBuilding, "fx_level_step", 110, 0.6f);
    RegisterTimed<KXUIEffect_BlockMatchEffect>(EffectKind::BlockMatchEffect, "fx_match_ring", 110, 0.5f);
    Add(EffectKind::BlockMergeComplete, BuildMergeComplete);
    RegisterTimed<KXUIEffect_BlockMakeSpecialBlock>(EffectKind::BlockMakeSpecialBlock, "fx_special_made", 140,
                                                    0.8f);
    // SimpleDestroy has no look of its own and serves two kinds, told apart by path, picture and
    // duration.
    RegisterTimed<KXUIEffect_SimpleDestroy>(EffectKind::BlockMakeSpecialBlockCell, "fx_cell_flash", 100,
                                            0.6f);
    Add(EffectKind::BlockSwapMove, BuildSwapMove);
    RegisterTimed<KXUIEffect_FieldMergeBuilding>(EffectKind::FieldMergeBuilding, "fx_merge_burst", 200, 0.6f);
    Add(EffectKind::ComboPlus, BuildComboPlus);
    Add(EffectKind::IngameMakeBuilding, BuildIngameMakeBuilding);
    Add(EffectKind::Shuffle, BuildShuffle);
    RegisterTimed<KXUIEffect_Smoke>(EffectKind::Smoke, "fx_smoke", 140, 1.2f);
    Add(EffectKind::ImpossibleSwapBlockWarning, BuildWarning<KXUIEffect_ImpossibleSwapBlockWarning>);
    Add(EffectKind::ImpossibleSelectBlockWarning, BuildWarning<KXUIEffect_ImpossibleSelectBlockWarning>);
    Add(EffectKind::GameWinAnim, BuildGameWin);
    Add(EffectKind::StageStartDirectMatch, BuildStageStart);
    Add(EffectKind::SkillMoveTarget, BuildSkillMoveTarget);
    Add(EffectKind::SkillMoveTargetCurve, BuildSkillMoveTargetCurve);
    Add(EffectKind::SkillNormal, BuildSkillNormal);
    RegisterTimed<KXUIEffect_SkillBlockChangeComplete>(EffectKind::SkillBlockChangeComplete,
                                                       "fx_skill_change", 120, 0.6f);
    Add(EffectKind::AddPointFactor, BuildAddPointFactor);
    Add(EffectKind::AddAdsBoost, BuildAddAdsBoost);
    Add(EffectKind::IngameMissionMoveTarget, BuildMissionMoveTarget);
    RegisterTimed<KXUIEffect_SimpleDestroy>(EffectKind::IngameMissionMoveStart, "fx_mission_start", 110,
                                            0.5f);
    Add(EffectKind::MoveBuilding, BuildMoveBuilding);
    Add(EffectKind::IngameMakeReward, BuildMakeReward);
    Add(EffectKind::SpiderWebMoveTarget, BuildLightning);
    RegisterTimed<KXUIEffect_GimmickCommonHit>(EffectKind::GimmickHeartRingBoxHit, "fx_heart_hit", 110, 0.5f);
    Add(EffectKind::GimmickHeartRingBoxMoveTarget, BuildHeartMove);
    RegisterTimed<KXUIEffect_GimmickCommonHit>(EffectKind::GimmickHeartRingBoxTargetChange,
                                               "fx_target_change", 110, 0.5f);
    Add(EffectKind::GimmickBrickHit, BuildBrickHit);
    Add(EffectKind::BubbleDecreaserHP, BuildBubbleHit);
    // BuildPiece takes the icon as a second argument, so a lambda adapts it to the one-argument
    // form of a builder.
    Add(EffectKind::GoldIncDirect,
        [](Node& root) { BuildPiece<KXUIEffect_GoldIncDirect>(root, "icon_gold"); });
    Add(EffectKind::MaterialIncDirect,
        [](Node& root) { BuildPiece<KXUIEffect_MaterialIncDirect>(root, "icon_material"); });
    RegisterTimed<KXUIEFfect_IceBrickDecreaseHP>(EffectKind::IceBrickDecreaseHP, "fx_ice_crack", 120, 0.5f);
}

}  // namespace kx
