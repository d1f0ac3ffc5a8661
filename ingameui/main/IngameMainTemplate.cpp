#include "ingameui/main/IngameMainTemplate.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/core/ui/KXCommonBG.h"
#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/CellViewTemplates.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Animation.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "foundation/sound/players/KXUISound.h"
#include "ingameui/effects/KXEffectRenderQueue.h"
#include "ingameui/main/IngameMainPartsTemplate.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/ActorPanelTemplates.h"
#include "ingameui/parts/KXUIIngameTopBannerOffset.h"
#include "ingameui/parts/MissionIconTemplates.h"
#include "uikit/anim/KXValueAnimation.h"

namespace kx {
namespace {

engine::ui::UILabel* AddLabel(engine::Node& parent, const char* name, engine::Vec3 at, int size) {
    auto* label = parent.CreateChild(name)->AddComponent<engine::ui::UILabel>();
    label->GetTransform().SetLocalPosition(at);
    label->SetFontSize(size);
    label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
    label->effectStyle = engine::ui::UILabel::Effect::Outline;
    label->SetDepth(5);
    return label;
}

// The top bar slides in from above and the actor area from below as a stage opens, and out again as it
// leaves; both wrappers rest at local zero.
constexpr float kShowSlide = 400;
constexpr float kShowSeconds = 0.5f;
// The clip window of a multi-round background, from the board's edge outwards, and the picture behind it.
constexpr float kMultiRoundWindow = 640;
constexpr float kMultiRoundCover = 1000;
constexpr float kLockerFadeSeconds = 0.2f;
constexpr float kRewardPulseSeconds = 0.25f;
// The sound of an item got, as a reward lands on the counter.
constexpr std::uint32_t kRewardSoundId = 679683;
// Above the top bar's own panel until the first frame is drawn.
constexpr int kMissionPanelDepth = 12;
// The round's right end stays inside the screen's side wall (its inner edge at 338), as the moves box
// does on the left.
constexpr float kRoundRightX = 322;

engine::ui::ClipPtr SlideClip(const char* name, bool in) {
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    clip->name = name;
    clip->length = kShowSeconds;
    clip->wrapMode = engine::ui::WrapMode::ClampForever;
    clip->sample = [in](engine::Node& node, float time) {
        const float t = std::clamp(time / kShowSeconds, 0.0f, 1.0f);
        const float eased = 1 - (1 - t) * (1 - t);
        const float away = in ? 1 - eased : eased;
        for (auto [child, sign] : {std::pair{"TopAnim", 1.0f}, std::pair{"BottomAnim", -1.0f}}) {
            if (engine::Node* target = node.Find(child)) {
                target->GetTransform().SetLocalPosition({0, sign * kShowSlide * away, 0});
            }
        }
    };
    return clip;
}

KXUIIngameRewardInfo* AddRewardInfo(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("RewardInfo");
    auto* info = node->AddComponent<KXUIIngameRewardInfo>();
    // The counter puts its pulsed icon back at its holder's origin at every reset: the holder keeps it
    // left of the count.
    engine::Node* holder = node->CreateChild("IconHolder");
    holder->GetTransform().SetLocalPosition({-50, 0, 0});
    info->m_Icon =
        BlockViewArt::AddSprite(*holder, "Icon", IngameArtCatalog::kCellAtlas, "UI_Material", 6, 56);
    auto* pulse = info->m_Icon->GetNode().AddComponent<engine::ui::TweenScale>();
    pulse->from = {1.35f, 1.35f, 1};
    pulse->to = {1, 1, 1};
    pulse->duration = kRewardPulseSeconds;
    pulse->SetEnabled(false);
    info->m_Tween = pulse;
    auto* sound = node->AddComponent<KXUISound>();
    sound->SaveSoundID = std::to_string(kRewardSoundId);
    sound->trigger = SoundTrigger::Custom;
    info->m_Sound = sound;
    engine::ui::UILabel* label = AddLabel(*node, "Count", {30, 0, 0}, 36);
    auto* anim = label->GetNode().AddComponent<KXValueAnimation>();
    anim->m_Label = label;
    info->m_CurrGradePointLabelAnim = anim;
    node->SetActive(false);
    return info;
}

// A hidden full-board cover of the stage flow (no-move notice, result lockers) that fades in each time it
// is shown: its fade joins the list the screen replays.
engine::Node* AddLocker(engine::Node& parent, const char* name, float alpha,
                        KXUIIngameMain::TweenList& fades) {
    engine::Node* node = parent.CreateChild(name);
    auto* cover = BlockViewArt::AddSprite(*node, "Cover", IngameArtCatalog::kCellAtlas, "White_All", 0, 720);
    cover->SetAlpha(alpha);
    auto* fade = cover->GetNode().AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0;
    fade->to = alpha;
    fade->duration = kLockerFadeSeconds;
    fade->SetEnabled(false);
    fades.emplace_back(fade);
    node->SetActive(false);
    return node;
}

void Build(engine::Node& root) {
    auto* screen = root.AddComponent<KXUIIngameMain>();
    IngameMainPartsTemplate::AddCommonBG(root, *screen);
    engine::Node* group = root.CreateChild("NotBGGroup");
    group->AddComponent<engine::ui::UIPanel>();
    auto* groupTween = group->AddComponent<engine::ui::TweenAlpha>();
    groupTween->SetEnabled(false);
    screen->m_NotBGGroupPanelTween = groupTween;

    engine::Node* boardArea = group->CreateChild("BoardArea");
    boardArea->GetTransform().SetLocalPosition({0, IngameMainTemplate::kBoardY, 0});
    screen->m_UIBoard = CellViewTemplates::BuildBoard(*boardArea->CreateChild("Board"));

    // Each background covers the rows of the other rounds: its panel shows it only beyond the board's
    // edge, where the adjuster puts the clip window.
    for (auto [name, y, slot, panelSlot, adjustSlot] :
         {std::tuple{"MultiRoundBGTop", 1.0f, &screen->m_MultiRoundBGTop, &screen->m_MultiRoundBGPanelTop,
                     &screen->m_MultiBGPosAdjustTop},
          std::tuple{"MultiRoundBGBottom", -1.0f, &screen->m_MultiRoundBGBottom,
                     &screen->m_MultiRoundBGPanelBottom, &screen->m_MultiBGPosAdjustBottom}}) {
        engine::Node* background = boardArea->CreateChild(name);
        auto* panel = background->AddComponent<engine::ui::UIPanel>();
        panel->SetClipping(engine::ui::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, y * kMultiRoundWindow * 0.5f, 720, kMultiRoundWindow});
        auto* cover = BlockViewArt::AddSprite(*background, "Cover", IngameArtCatalog::kCellAtlas,
                                              "CellBoardBG", 0, 720);
        cover->SetHeight(static_cast<int>(kMultiRoundCover));
        cover->GetTransform().SetLocalPosition({0, y * kMultiRoundCover * 0.5f, 0});
        auto* adjust = background->AddComponent<KXUIIngameMultiBGPosAdjust>();
        adjust->m_twClipPos = background->AddComponent<TweenClipPos>();
        adjust->m_twClipPos->SetEnabled(false);
        background->SetActive(false);
        *slot = background;
        *panelSlot = panel;
        *adjustSlot = adjust;
    }
    IngameMainPartsTemplate::AddFocusBlock(*boardArea, *screen);

    engine::Node* topAnim = group->CreateChild("TopAnim");
    engine::Node* bottomAnim = group->CreateChild("BottomAnim");
    screen->m_IngameStartAnimTransform = {engine::Ref<engine::Node>(topAnim),
                                          engine::Ref<engine::Node>(bottomAnim)};
    auto* animation = group->AddComponent<engine::ui::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(SlideClip(KXUIIngameMain::kShowAnimationClip, true));
    animation->AddClip(SlideClip(KXUIIngameMain::kHideAnimationClip, false));
    animation->SetEnabled(false);
    screen->m_IngameStartAnimation = animation;

    engine::Node* top = topAnim->CreateChild("TopBar");
    top->GetTransform().SetLocalPosition({0, IngameMainTemplate::kTopBarY, 0});
    top->AddComponent<KXUIIngameTopBannerOffset>();
    screen->m_TopPanel = top->AddComponent<engine::ui::UIPanel>();
    engine::Node* moves = top->CreateChild("Moves");
    moves->GetTransform().SetLocalPosition({-290, 0, 0});
    engine::ui::UISprite* movesFrame =
        BlockViewArt::AddSprite(*moves, "Frame", IngameArtCatalog::kCellAtlas, "CellBoardBG", 0, 96);
    screen->m_TurnLabel = AddLabel(*moves, "TurnLabel", {0, 0, 0}, 44);
    // Held by its right end, so that a longer word ("Round 12", another language) stays on the screen.
    screen->m_RoundLabel = AddLabel(*top, "RoundLabel", {kRoundRightX, 0, 0}, 30);
    screen->m_RoundLabel->SetPivot(engine::ui::Pivot::Right);
    // The mission icons stay out of the slide: they are hidden while the top bar slides in, and the opening
    // banner flies its icons to where they rest.
    engine::Node* missionArea = group->CreateChild("MissionArea");
    missionArea->GetTransform().SetLocalPosition({0, IngameMainTemplate::kTopBarY, 0});
    missionArea->AddComponent<KXUIIngameTopBannerOffset>();
    missionArea->AddComponent<engine::ui::UIPanel>()->SetDepth(kMissionPanelDepth);
    // The top bar's panel moves with the board's depth: the icons keep drawing just in front of it.
    auto* inFront = missionArea->AddComponent<KXEffectRenderQueue>();
    inFront->m_type = RenderQueueType::FRONT;
    inFront->m_Target = movesFrame;
    engine::Node* missions = missionArea->CreateChild("Missions");
    screen->m_MissionParentTransform = missions;
    auto* icons = missions->AddComponent<KXUIMissionIconGroup>();
    icons->m_Grid = missions->CreateChild("Grid");
    screen->m_MissionIconGroup = icons;
    screen->m_UIRewardInfo = AddRewardInfo(*top);
    IngameMainPartsTemplate::AddTopBarButtons(*top, *screen);

    engine::Node* actors = bottomAnim->CreateChild("ActorArea");
    actors->GetTransform().SetLocalPosition({0, IngameMainTemplate::kActorAreaY, 0});
    actors->AddComponent<engine::ui::UIPanel>()->SetDepth(4);
    BlockViewArt::AddSprite(*actors, "Frame", IngameArtCatalog::kCellAtlas, "CellBoardBG", 0, 700)
        ->SetHeight(150);
    auto* actorManager = actors->AddComponent<KXUIActorObjectManager>();
    actorManager->m_ActorObjectParent = actors->CreateChild("ActorObjects");
    screen->m_UIActorObjectManager = actorManager;
    screen->m_TutorialHideGroup = {engine::Ref<engine::Node>(actors)};

    engine::Node* lockers = group->CreateChild("Lockers");
    lockers->AddComponent<engine::ui::UIPanel>()->SetDepth(80);
    screen->m_NotmatchUIGroup = AddLocker(*lockers, "NotMatch", 0.4f, screen->m_NotmatchUIGroupTween);
    screen->m_NotmatchUIGroup2 = AddLocker(*lockers, "NotMatch2", 0.0f, screen->m_NotmatchUIGroupTween);
    screen->m_NotmatchBlockLockerGroup =
        AddLocker(*lockers, "NotMatchBlockLocker", 0.3f, screen->m_NotMatchBlockLockerTween);
    screen->m_ResultGameNotMatchBlockLocker =
        AddLocker(*lockers, "ResultLocker", 0.3f, screen->m_ResultGameNotMatchBlockLockerTween);
    screen->m_ResultGameNotMatchBlockLocker2 =
        AddLocker(*lockers, "ResultLocker2", 0.0f, screen->m_ResultGameNotMatchBlockLockerTween);
    screen->m_ResultGameRoundClearLocker =
        AddLocker(*lockers, "RoundClearLocker", 0.3f, screen->m_ResultGameRoundClearLockerTween);

    IngameMainPartsTemplate::AddBlockSelectInfo(*group, *screen);
    IngameMainPartsTemplate::AddSkipButton(*group, *screen);
    IngameMainPartsTemplate::AddBannerBG(*group);

    screen->m_UIEffectParent = group->CreateChild("EffectParent");
}

}  // namespace

void IngameMainTemplate::Register() {
    // The composition registers it for the loading screen too; a second registration would drop the
    // prototype the loading screen was made from.
    if (!engine::TemplateRegistry::Contains(KXCommonBG::TemplatePath)) {
        KXCommonBG::RegisterTemplate();
    }
    MissionIconTemplates::Register();
    ActorPanelTemplates::Register();
    engine::TemplateRegistry::Register(KXUIIngameMain::TemplatePath, &Build);
}

}  // namespace kx
