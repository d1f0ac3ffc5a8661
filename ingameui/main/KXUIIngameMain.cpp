/*
 * Runs the in-game screen: one shared instance cloned from a template, whose board, panels, labels
 * and lockers it switches, recolours and moves on request. Awake claims the instance slot and
 * binds the buttons; Initialize then takes the stage's callbacks, Settings takes the borrowed
 * session, input, mapper and board and resets the widgets, and SetBoardInfo places the backgrounds
 * of a multi-round stage. Between stages Clear lets go of the borrowed pointers while the screen
 * lives on, and LateUpdate keeps the turn label in step with the session. Widget refs may be
 * empty, so they are tested before use. While ignoreDirect_ is set, many methods return early and
 * leave the widgets as they are.
 */
#include "ingameui/main/KXUIIngameMain.h"

#include <string>

#include "board/BoardModel.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/sound/BGMPlayerHolder.h"
#include "foundation/sound/IngameSoundIdTable.h"
#include "foundation/text/TextLookup.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/popups/pause/KXPopup_IngamePause.h"
#include "popups/core/dialogs/PopupButtonType.h"
#include "popups/core/framework/PopupKind.h"
#include "popups/core/helper/PopupHelper.h"
#include "uikit/view/RestartTween.h"

namespace kx {
namespace {

// The one slot for the current screen. Awake fills it, and OnDestroy and Release empty it; Create
// only reads it, so the slot depends on the cloned component's Awake having run.
engine::Ref<KXUIIngameMain>& Instance() {
    static engine::Ref<KXUIIngameMain> instance;
    return instance;
}

// Calling an empty std::function throws, and after Clear all of callbacks_ is empty. Through this
// check a button pressed between stages simply does nothing.
void Invoke(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

// Returns the living screen if there is one, so repeated calls do not stack up copies. Otherwise
// it clones the template; a template that cannot be loaded, or a clone without the component,
// gives null, which callers must expect.
KXUIIngameMain* KXUIIngameMain::Create() {
    if (KXUIIngameMain* existing = Instance().Get()) {
        return existing;
    }
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUIIngameMain>() : nullptr;
}

KXUIIngameMain* KXUIIngameMain::Get() {
    return Instance().Get();
}

// Runs once per clone, before any stage data exists: session_ is still null here, so the reward
// counter is reset without a session and ResetScreen resets it again with the real one.
void KXUIIngameMain::Awake() {
    Instance() = this;
    BindButtons();
    // The board's cut cells show the stage's background through the board's own.
    if (KXUIBoard* board = m_UIBoard.Get()) {
        // Passed as a function rather than a value, so the picture is looked up when the board
        // asks for it and a background set after Awake is still found.
        board->SetHoleBackdrop([this] { return GetCommonBGPicture(); });
    }
    SetBlockPenelDepth(m_LowBlockPanelDepth);
    ResetRewardInfo();
}

void KXUIIngameMain::OnDestroy() {
    session_ = nullptr;
    inputSelection_ = nullptr;
    mapper_ = nullptr;
    // Another screen may have claimed the slot in the meantime; only the registered one may empty
    // it, or Get would lose a screen that is still alive.
    if (Instance().Get() == this) {
        Instance().Reset();
    }
}

// A null parent leaves the screen where it already hangs.
void KXUIIngameMain::SetParent(engine::Node* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChildWithLayer(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

void KXUIIngameMain::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

// Must run for each stage before Settings: it clears ignoreDirect_, which decides whether Settings
// resets the screen, and it refills the callbacks that Clear emptied. The result is always true.
bool KXUIIngameMain::Initialize(IngameMainCallbacks callbacks) {
    ignoreDirect_ = false;
    callbacks_ = std::move(callbacks);
    return true;
}

// The actor panels get the players and session in either mode. With ignoreDirect_ set they are
// then hidden and ResetScreen is skipped, so session_, inputSelection_ and mapper_ keep their
// earlier values.
void KXUIIngameMain::Settings(IngameInputSelection* inputSelection, BoardCoordMapper* mapper,
                              BoardModel* board, IngameSessionInfo* session, IngamePlayerManager* players) {
    KXUIActorObjectManager* actors = m_UIActorObjectManager.Get();
    if (actors != nullptr) {
        actors->Initialize(players, session);
    }
    if (ignoreDirect_) {
        if (actors != nullptr) {
            actors->SetActiveActorObjectAll(false);
        }
        return;
    }
    ResetScreen(inputSelection, mapper, board, session);
}

// Brings every widget back to its state at the start of a stage, whatever the last stage left
// behind. The three pointers are stored first because later steps read them: the reward counter,
// the round label, the mission icons and the turn label all take their data from session_. The
// pointers are borrowed and must stay valid until Clear or the next reset.
void KXUIIngameMain::ResetScreen(IngameInputSelection* inputSelection, BoardCoordMapper* mapper,
                                 BoardModel* board, IngameSessionInfo* session) {
    session_ = session;
    inputSelection_ = inputSelection;
    mapper_ = mapper;
    ResetNotBGGrouopPanel();
    // Routines still running from the previous stage would otherwise carry on against the new
    // stage's board and session.
    StopAllRoutines();
    if (KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get()) {
        info->SetInputController(inputSelection);
    }
    if (KXUIBoard* view = m_UIBoard.Get()) {
        // The board view is emptied before it is bound to the new mapper and model, so that
        // nothing built for the old board is left in it.
        view->Clear();
        view->Initialize(mapper, board);
    }
    rewardMaterial_ = 0;
    ResetAddHighBlockPanelDepth();
    // Called directly instead of CancelBlockSelectMode, which returns at once when the mode is
    // off. This way the info is hidden and the background colour restored in both cases; the flag
    // itself is cleared a few lines below.
    DeActiveBlockSelectMode();
    SetBlockPenelDepth(m_LowBlockPanelDepth);
    SetActiveFinishTimeSkipBtn(false);
    StopSelectedBlockDirect();
    ResetFinishTimeSkipButton();
    blockSelectMode_ = false;
    finishTimeSkipFunc_ = nullptr;
    PlayIngameBGM();
    SetCommonBGColor(BoardViewTuning().m_IngameBGColor);
    ResetStartAnimation();
    SetActiveNotMatchUIGroup(false);
    SetActiveNotmatchBlockLockerGroup(false);
    SetActiveResultNotmatchBlockLockerGroup(false);
    SetActiveResultRoundClearLockerGroup(false);
    for (const auto& node : m_TutorialHideGroup) {
        if (node) {
            NodeUtil::SetActive(*node, true);
        }
    }
    ResetRewardInfo();
    if (engine::ui::UILabel* label = m_RoundLabel.Get()) {
        NodeUtil::SetActive(label->GetNode(), true);
    }
    UpdateRoundUI();
    if (engine::Node* missions = m_MissionParentTransform.Get()) {
        missions->GetTransform().SetLocalPosition({});
    }
    // Has to follow UpdateRoundUI, which fills the icons through InitMissionIcons and also
    // switches them on. In the other order the icons would be visible from the start instead of
    // waiting for a later SetActiveMissionIconAll(true).
    SetActiveMissionIconAll(false);
    // No turn count is expected to be -1, so the next refresh is sure to write the label. If the
    // last stage ended with 0 shown and this one starts at 0, the comparison in RefreshTurnLabel
    // would otherwise skip it.
    shownTurns_ = -1;
    RefreshTurnLabel();
}

void KXUIIngameMain::SetBoardInfo(IngameSessionInfo& session, BoardModel& board) {
    if (ignoreDirect_) {
        return;
    }
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->SetBoardInfo(board);
    }
    InitMultiLineBGActive(session, board);
}

// A neighbouring background is shown only on the side where another round exists. In a stage of
// three rounds, round 1 shows just the bottom one, round 2 both and round 3 just the top one; a
// single-round stage hides both and leaves their positions alone. Both are positioned even when
// one is hidden, mirrored around the board's middle.
void KXUIIngameMain::InitMultiLineBGActive(const IngameSessionInfo& session, const BoardModel& board) {
    if (!session.IsMultiRound()) {
        SetActiveMultiLineBGTop(false);
        SetActiveMultiLineBGBottom(false);
        return;
    }
    SetActiveMultiLineBGTop(!session.IsFirstRound());
    SetActiveMultiLineBGBottom(!session.IsLastRound());
    const float offset = MultiLineBGOffset(board);
    if (KXUIIngameMultiBGPosAdjust* top = m_MultiBGPosAdjustTop.Get()) {
        top->InitPosition(offset);
    }
    if (KXUIIngameMultiBGPosAdjust* bottom = m_MultiBGPosAdjustBottom.Get()) {
        bottom->InitPosition(-offset);
    }
}

// Half the active rows above and below the board's middle.
float KXUIIngameMain::MultiLineBGOffset(const BoardModel& board) const {
    // With 9 active rows and cells 80 high this gives 9 * 0.5 * 80 = 360, so the backgrounds start
    // at +360 and -360. The float factor keeps the half row of an odd height. Without a board view
    // the cell size is 0, and so is the offset.
    return static_cast<float>(board.GetActiveHeight()) * 0.5f * static_cast<float>(GetUICellSizeY());
}

// Detaches the screen from a finished stage without destroying it. The turn label then falls back
// to 0 at the next LateUpdate, since session_ is null.
void KXUIIngameMain::Clear() {
    // Clear can also be called while the node is going away; stopping routines is only attempted
    // on a living node, but the pointers and callbacks are dropped either way.
    if (GetNode().IsAlive()) {
        StopAllRoutines();
    }
    callbacks_ = {};
    finishTimeSkipFunc_ = nullptr;
    // The session and input belong to the stage being released; the screen outlives it and is shown
    // again for the next stage before that stage's Settings.
    mapper_ = nullptr;
    session_ = nullptr;
    inputSelection_ = nullptr;
    if (KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get()) {
        // The select info was handed the same input pointer in ResetScreen, so it has to let go of
        // it together with the screen.
        info->SetInputController(nullptr);
    }
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->Clear();
    }
}

// Gives up the slot, so Get returns null and the next Create clones a new screen. The node is not
// destroyed here; that is left to its owner.
void KXUIIngameMain::Release() {
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->Release();
    }
    if (Instance().Get() == this) {
        Instance().Reset();
    }
}

// Returns 0 without a board view, so callers that divide by the cell size must check it first.
int KXUIIngameMain::GetUICellSizeX() const {
    return m_UIBoard ? m_UIBoard->UICellSizeX() : 0;
}

int KXUIIngameMain::GetUICellSizeY() const {
    return m_UIBoard ? m_UIBoard->UICellSizeY() : 0;
}

engine::Node* KXUIIngameMain::GetBlockNormalDepthParent() const {
    return m_UIBoard ? m_UIBoard->m_BlockParent.Get() : nullptr;
}

// Shows the round's word, a space and the number, for example "Round 3". Without a session the
// number is 1; if the text is not found, only the space and number remain. It also refills the
// mission icons, and those come out switched on, so a caller that wants them hidden must hide them
// afterwards.
void KXUIIngameMain::UpdateRoundUI() {
    if (engine::ui::UILabel* label = m_RoundLabel.Get()) {
        const int round = session_ != nullptr ? session_->RoundNumber : 1;
        label->SetText(TextLookup::GetText(kRoundTextId).value_or("") + " " + std::to_string(round));
    }
    InitMissionIcons();
}

void KXUIIngameMain::InitMissionIcons() {
    KXUIMissionIconGroup* group = m_MissionIconGroup.Get();
    const RoundMissionSet* round = session_ != nullptr ? session_->GetCurrentRoundMissions() : nullptr;
    // Leaves the icons exactly as they were when there is no session or no mission set, rather
    // than emptying them.
    if (group == nullptr || round == nullptr) {
        return;
    }
    group->Initialize(&round->Missions);
    group->SetActiveAll(true);
}

void KXUIIngameMain::LateUpdate() {
    RefreshTurnLabel();
}

// Polled every frame from LateUpdate, so code that uses up a turn need not notify the screen. The
// text is rebuilt only when the number differs from the one last shown.
void KXUIIngameMain::RefreshTurnLabel() {
    const int turns = session_ != nullptr ? session_->TurnUseCount : 0;
    if (turns == shownTurns_) {
        return;
    }
    shownTurns_ = turns;
    if (engine::ui::UILabel* label = m_TurnLabel.Get()) {
        label->SetText(std::to_string(turns));
    }
}

// The animated counterpart of the positioning in InitMultiLineBGActive, for when the number of
// active rows changes. It only moves the backgrounds; which of them are shown stays as it was.
void KXUIIngameMain::MoveMultiLineBG(const BoardModel& board, float duration) {
    const float offset = MultiLineBGOffset(board);
    if (KXUIIngameMultiBGPosAdjust* top = m_MultiBGPosAdjustTop.Get()) {
        top->StartMoveDirect(offset, duration);
    }
    if (KXUIIngameMultiBGPosAdjust* bottom = m_MultiBGPosAdjustBottom.Get()) {
        bottom->StartMoveDirect(-offset, duration);
    }
}

// Leaves rewardMaterial_ alone; ResetScreen sets that to 0 itself.
void KXUIIngameMain::ResetRewardInfo() {
    if (KXUIIngameRewardInfo* info = m_UIRewardInfo.Get()) {
        info->SetActive(false);
        info->ResetInfo(session_);
    }
}

// The mission icons give way to the reward counter: they are switched off before it is shown.
void KXUIIngameMain::SettingForRewardUI() {
    if (ignoreDirect_) {
        return;
    }
    DeactiveMissionIconObjectAll();
    if (KXUIIngameRewardInfo* info = m_UIRewardInfo.Get()) {
        info->SetActive(true);
    }
}

// The counter receives the amount added, whereas SetRewardMaterial passes it the new total. From
// 30, adding 5 makes rewardMaterial_ 35 and hands the counter 5; setting 35 hands it 35. The total
// is kept even when there is no counter widget.
void KXUIIngameMain::AddRewardMaterial(int amount) {
    if (ignoreDirect_) {
        return;
    }
    rewardMaterial_ += amount;
    if (KXUIIngameRewardInfo* info = m_UIRewardInfo.Get()) {
        info->AddReward(amount);
    }
}

void KXUIIngameMain::SetRewardMaterial(std::int32_t amount) {
    if (ignoreDirect_) {
        return;
    }
    rewardMaterial_ = amount;
    if (KXUIIngameRewardInfo* info = m_UIRewardInfo.Get()) {
        info->SetReward(amount);
    }
}

void KXUIIngameMain::SetRewardNoDirect(std::int32_t amount) {
    if (ignoreDirect_) {
        return;
    }
    rewardMaterial_ = amount;
    if (KXUIIngameRewardInfo* info = m_UIRewardInfo.Get()) {
        info->SetRewardNoDirect(amount);
    }
}

// Falls back to a default position without a counter, which callers cannot tell apart from a real
// one.
engine::Vec3 KXUIIngameMain::GetRewardUIIconWorldPos() const {
    const KXUIIngameRewardInfo* info = m_UIRewardInfo.Get();
    return info != nullptr ? info->GetIconWorldPos() : engine::Vec3{};
}

// The clips hold their last pose, and the hide clip ends with the top and bottom wrappers 400
// units away. Without putting them back to zero, the next stage would begin with both areas moved
// off their places.
void KXUIIngameMain::ResetStartAnimation() {
    for (const auto& node : m_IngameStartAnimTransform) {
        if (node) {
            node->GetTransform().SetLocalPosition({});
        }
    }
    if (engine::ui::Animation* animation = m_IngameStartAnimation.Get()) {
        animation->Stop();
        animation->SetEnabled(false);
    }
}

void KXUIIngameMain::PlayStartAnimation(const char* clip) {
    if (engine::ui::Animation* animation = m_IngameStartAnimation.Get()) {
        // The template builds the animation disabled and ResetStartAnimation disables it again, so
        // it has to be enabled before each play.
        animation->SetEnabled(true);
        animation->Play(clip);
        // Applies the clip's first pose within this call. For the show clip that is the position
        // 400 units out, so the bars are not seen at rest for a moment before they slide in.
        animation->Sample();
    }
}

void KXUIIngameMain::PlayIngameShowAnimTransform() {
    if (!ignoreDirect_) {
        PlayStartAnimation(kShowAnimationClip);
    }
}

void KXUIIngameMain::PlayIngameHideAnimation() {
    PlayStartAnimation(kHideAnimationClip);
}

// Gives the seconds a caller has to wait for a clip, 0.5 for both clips of the template. A missing
// animation or clip gives 0, so such a wait ends at once.
float KXUIIngameMain::ClipLength(const char* clip) const {
    const engine::ui::Animation* animation = m_IngameStartAnimation.Get();
    const engine::ui::AnimationClip* found = animation != nullptr ? animation->GetClip(clip) : nullptr;
    return found != nullptr ? found->length : 0;
}

KXUIActorObject* KXUIIngameMain::GetUIActorObject() const {
    const KXUIActorObjectManager* actors = m_UIActorObjectManager.Get();
    return actors != nullptr ? actors->GetUIActorObject() : nullptr;
}

engine::Vec3 KXUIIngameMain::GetItemIconWorldPos(std::uint32_t itemUID) const {
    const KXUIActorObject* panel = ignoreDirect_ ? nullptr : GetUIActorObject();
    return panel != nullptr ? panel->GetCenterItemIconObjectWorldPosByItemUID(itemUID) : engine::Vec3{};
}

void KXUIIngameMain::SetConsumeIconPanelDepth(bool high) {
    if (KXUIActorObjectManager* actors = ignoreDirect_ ? nullptr : m_UIActorObjectManager.Get()) {
        actors->SetConsumeIconParentDepth(high);
    }
}

void KXUIIngameMain::SetItemCountByID(std::uint32_t itemUID, std::int32_t totalCount,
                                      std::int32_t freeCount) {
    if (KXUIActorObject* panel = GetUIActorObject()) {
        panel->SetItemCountByID(itemUID, totalCount, freeCount);
    }
}

void KXUIIngameMain::UpdateItemButtonActiveAll() {
    if (KXUIActorObject* panel = GetUIActorObject()) {
        panel->UpdateItemButtonActiveAll();
    }
}

void KXUIIngameMain::CloseStageEndPopups() {
    for (PopupKind kind :
         {PopupKind::IngameBuildingBalloon, PopupKind::IngamePause, PopupKind::IngameSkillExplain}) {
        PopupHelper::ClosePopup(kind);
    }
}

engine::Vec3 KXUIIngameMain::GetMissionIconGridWorldPos() const {
    const KXUIMissionIconGroup* group = m_MissionIconGroup.Get();
    if (group == nullptr) {
        return {};
    }
    // A group without its own grid node is measured by the node it sits on.
    const engine::Node* grid = group->m_Grid ? group->m_Grid.Get() : &group->GetNode();
    return grid->GetTransform().GetPosition();
}

void KXUIIngameMain::SetActiveMissionIconAll(bool active) {
    if (KXUIMissionIconGroup* group = m_MissionIconGroup.Get()) {
        group->SetActiveAll(active);
    }
}

engine::Vec3 KXUIIngameMain::GetMissionIconObjectWorldPos(int index) const {
    const KXUIMissionIconGroup* group = m_MissionIconGroup.Get();
    return group != nullptr ? group->GetMissionIconObjectWorldPos(index) : engine::Vec3{};
}

engine::ui::Vec2 KXUIIngameMain::GetMissionIconObjectSize(int index) const {
    const KXUIMissionIconGroup* group = m_MissionIconGroup.Get();
    return group != nullptr ? group->GetMissionIconObjectSize(index) : engine::ui::Vec2{};
}

void KXUIIngameMain::IncMissionIconObjectCount(int index) {
    if (KXUIMissionIconGroup* group = m_MissionIconGroup.Get()) {
        group->IncMissionIconObjectCount(index);
    }
}

void KXUIIngameMain::DeactiveMissionIconObjectAll() {
    if (KXUIMissionIconGroup* group = m_MissionIconGroup.Get()) {
        group->DeactiveAll();
    }
}

void KXUIIngameMain::SetActiveMultiLineBGTop(bool active) {
    if (engine::Node* node = m_MultiRoundBGTop.Get()) {
        NodeUtil::SetActive(*node, active);
    }
}

void KXUIIngameMain::SetActiveMultiLineBGBottom(bool active) {
    if (engine::Node* node = m_MultiRoundBGBottom.Get()) {
        NodeUtil::SetActive(*node, active);
    }
}

// Swaps the actor panel's icons for the select info and darkens the background. A second call
// while the mode is on is ignored, so the fades do not start over. With immediate set the duration
// is 0.
void KXUIIngameMain::StartBlockSelectMode(bool immediate) {
    if (ignoreDirect_ || blockSelectMode_) {
        return;
    }
    blockSelectMode_ = true;
    KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get();
    if (info != nullptr) {
        info->SetActive(true);
        info->SetActiveBlockSelectPanelGroup(true);
    }
    if (KXUIActorObject* panel = GetUIActorObject()) {
        panel->SetActiveIconGroup(false);
    }
    const float duration = immediate ? 0.0f : m_BlockSelectModeAlphaTweenDuration;
    PlayCommonBGColor(m_DeactiveBGColor, duration);
    if (info != nullptr) {
        // The info's own background texture gets the same target colour and duration as the common
        // background, so that the two change together.
        info->PlayBGTextureColor(BoardViewTuning().m_IngameBGColor, m_DeactiveBGColor, duration);
    }
}

// Undoes StartBlockSelectMode, and only if that mode is on, so it can be called without checking
// first.
void KXUIIngameMain::CancelBlockSelectMode() {
    if (ignoreDirect_ || !blockSelectMode_) {
        return;
    }
    blockSelectMode_ = false;
    if (KXUIActorObject* panel = GetUIActorObject()) {
        panel->SetActiveIconGroup(true);
    }
    if (KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get()) {
        info->SetActiveBlockSelectPanelGroup(false);
    }
    DeActiveBlockSelectMode();
}

// The part shared by cancelling and by the reset of a stage: it hides the info and fades the
// colour back. It does not touch blockSelectMode_; each caller clears that itself, or the next
// StartBlockSelectMode would be ignored.
void KXUIIngameMain::DeActiveBlockSelectMode() {
    if (ignoreDirect_) {
        return;
    }
    if (KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get()) {
        info->SetActive(false);
    }
    PlayCommonBGColor(BoardViewTuning().m_IngameBGColor, m_BlockSelectModeAlphaTweenDuration);
}

void KXUIIngameMain::SetItemInfo(std::uint32_t itemUID) {
    if (KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get()) {
        info->SetItemInfo(itemUID);
    }
}

void KXUIIngameMain::SetActiveItemCancelBtn(bool show) {
    if (KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get()) {
        info->SetActiveItemCancelBtn(show);
    }
}

void KXUIIngameMain::SetActiveSkillCancelBtn(bool show) {
    if (KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get()) {
        info->SetActiveSkillCancelBtn(show);
    }
}

// The cancel button goes to the item's icon only when an item and no skill is in use: skill 0 with
// item 12 gives the icon of item 12. With a skill, or with both ids 0, the default position is
// passed on.
void KXUIIngameMain::SetBlockModeCancelBtnPosition(std::uint32_t skillUID, std::uint32_t itemUID) {
    const KXUIActorObject* panel = ignoreDirect_ ? nullptr : GetUIActorObject();
    KXUIBlockSelectInfo* info = m_BlockSelectInfo.Get();
    if (panel == nullptr || info == nullptr) {
        return;
    }
    engine::Vec3 position;
    if (skillUID == 0 && itemUID != 0) {
        position = panel->GetCenterItemIconObjectWorldPosByItemUID(itemUID);
    }
    info->SetSelectCancelBtnPosition(position);
}

void KXUIIngameMain::PlaySelectedBlockDirect(BoardPoint cell) {
    KXUIIngameFocusBlock* focus = ignoreDirect_ ? nullptr : m_FocusBlock.Get();
    // mapper_ is null from Clear until the next Settings, and a cell has no world position then.
    if (focus == nullptr || mapper_ == nullptr) {
        return;
    }
    engine::Vec3 world = mapper_->CellToWorld(static_cast<float>(cell.X), static_cast<float>(cell.Y));
    // The highlight needs only the cell's place on the board plane, so any depth from the mapper
    // is dropped.
    world.z = 0;
    focus->PlayDirect(world);
}

void KXUIIngameMain::StopSelectedBlockDirect() {
    if (KXUIIngameFocusBlock* focus = ignoreDirect_ ? nullptr : m_FocusBlock.Get()) {
        focus->StopDirect();
    }
}

// Switches a set of covers and replays their fades only when one actually goes from hidden to
// shown. A second show of a visible cover leaves its fade alone, so it does not flicker. The list
// must hold the fades of these same nodes, as the template fills it.
void KXUIIngameMain::ShowLocker(std::initializer_list<engine::Node*> nodes, bool show,
                                const TweenList& tweens) {
    for (engine::Node* node : nodes) {
        if (node == nullptr) {
            continue;
        }
        // Read before the node is switched on; afterwards it would count as active and no fade
        // would ever be restarted.
        const bool comesIntoView = show && !node->IsActiveSelf();
        NodeUtil::SetActive(*node, show);
        if (!comesIntoView) {
            continue;
        }
        for (const auto& tween : tweens) {
            if (tween) {
                RestartTweenForward(*tween);
            }
        }
    }
}

void KXUIIngameMain::SetActiveNotMatchUIGroup(bool show) {
    if (!ignoreDirect_) {
        ShowLocker({m_NotmatchUIGroup.Get(), m_NotmatchUIGroup2.Get()}, show, m_NotmatchUIGroupTween);
    }
}

void KXUIIngameMain::SetActiveNotmatchBlockLockerGroup(bool show) {
    if (!ignoreDirect_) {
        ShowLocker({m_NotmatchBlockLockerGroup.Get()}, show, m_NotMatchBlockLockerTween);
    }
}

// Works even while ignoreDirect_ is set, as does the round-clear locker below, unlike the two
// no-match groups above.
void KXUIIngameMain::SetActiveResultNotmatchBlockLockerGroup(bool show) {
    ShowLocker({m_ResultGameNotMatchBlockLocker.Get(), m_ResultGameNotMatchBlockLocker2.Get()}, show,
               m_ResultGameNotMatchBlockLockerTween);
}

void KXUIIngameMain::SetActiveResultRoundClearLockerGroup(bool show) {
    ShowLocker({m_ResultGameRoundClearLocker.Get()}, show, m_ResultGameRoundClearLockerTween);
}

void KXUIIngameMain::SetNotBGGroupHide(bool hide) {
    if (hide == notBGGroupHidden_) {
        return;
    }
    notBGGroupHidden_ = hide;
    if (engine::ui::TweenAlpha* tween = m_NotBGGroupPanelTween.Get()) {
        tween->SetEnabled(false);
        // The tween sits on the group that holds everything but the common background, so
        // switching its node takes the whole screen away and leaves the background in view.
        NodeUtil::SetActive(tween->GetNode(), !hide);
    }
}

void KXUIIngameMain::ResetNotBGGrouopPanel() {
    if (engine::ui::TweenAlpha* tween = m_NotBGGroupPanelTween.Get()) {
        tween->SetEnabled(false);
        NodeUtil::SetActive(tween->GetNode(), true);
    }
}

// The button is bound to OnFinishTimeSkip rather than to the skip function itself, so the function
// can be replaced or emptied without binding the button again.
void KXUIIngameMain::ResetFinishTimeSkipButton() {
    if (KXUIIngameSkipBtn* button = m_FinishTimeSkipBtn.Get()) {
        button->SetEventHandler([this] { OnFinishTimeSkip(); });
    }
}

void KXUIIngameMain::SetActiveFinishTimeSkipBtn(bool show) {
    if (KXUIIngameSkipBtn* button = ignoreDirect_ ? nullptr : m_FinishTimeSkipBtn.Get()) {
        button->SetActive(show);
    }
}

void KXUIIngameMain::PlayFinishTimeSkipButtonDirect() {
    if (KXUIIngameSkipBtn* button = ignoreDirect_ ? nullptr : m_FinishTimeSkipBtn.Get()) {
        button->PlayDirect(true);
    }
}

void KXUIIngameMain::DeactivateAllUIEffects() {
    KXUIEffect::DeactiveActiveListAll();
}

// Runs the skip function once at most. It is moved out and the member emptied before the call, so
// a second press finds nothing, and the function may itself call Clear or install a successor
// without destroying the code being run. The explicit null is needed because a moved-from
// std::function may still hold something.
void KXUIIngameMain::OnFinishTimeSkip() {
    if (finishTimeSkipFunc_) {
        auto skip = std::move(finishTimeSkipFunc_);
        finishTimeSkipFunc_ = nullptr;
        skip();
    }
}

void KXUIIngameMain::ShowTutorialFocusLocker(const std::vector<BoardPoint>& cells, float alpha) {
    if (!ignoreDirect_ && m_UIBoard) {
        m_UIBoard->ShowTutorialFocusLockerAll(cells, alpha);
    }
}

// Also puts the consume icon's panel back to its low depth, so ending a tutorial focus takes just
// this one call.
void KXUIIngameMain::HideTutorialFocusLockerAll() {
    if (ignoreDirect_) {
        return;
    }
    if (m_UIBoard) {
        m_UIBoard->HideTutorialFocusLockerAll();
    }
    SetConsumeIconPanelDepth(false);
}

void KXUIIngameMain::UnFocusBlockAll() {
    if (ignoreDirect_) {
        return;
    }
    ResetAddHighBlockPanelDepth();
    SetSortingOrder(-2);
    SetBlockPenelDepth(m_LowBlockPanelDepth);
    HideTutorialFocusLockerAll();
}

// Moves the board and the panels drawn with it as one stack. With depth 10 the multi-round
// backgrounds get 19 and the top bar 20, so the bar stays in front of them at any base depth.
// Changing one offset alone can break that order.
void KXUIIngameMain::SetBlockPenelDepth(int depth) {
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->SetBlockPenelDepth(depth);
    }
    for (engine::ui::UIPanel* panel : {m_MultiRoundBGPanelTop.Get(), m_MultiRoundBGPanelBottom.Get()}) {
        if (panel != nullptr) {
            panel->SetDepth(depth + 9);
        }
    }
    if (engine::ui::UIPanel* top = m_TopPanel.Get()) {
        top->SetDepth(depth + 10);
    }
}

void KXUIIngameMain::SetBlockPenelDepthForFocus(bool high) {
    SetSortingOrder(-2);
    SetBlockPenelDepth(high ? m_HighBlockPanelDepth : m_LowBlockPanelDepth);
}

// Covers the same panels as SetBlockPenelDepth, so that the board, the backgrounds and the top bar
// share one sorting order and their depths go on deciding who is in front.
void KXUIIngameMain::SetSortingOrder(int order) {
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->SetSortingOrder(order);
    }
    for (engine::ui::UIPanel* panel :
         {m_MultiRoundBGPanelTop.Get(), m_MultiRoundBGPanelBottom.Get(), m_TopPanel.Get()}) {
        if (panel != nullptr) {
            panel->SetSortingOrder(order);
        }
    }
}

void KXUIIngameMain::SetAddHighBlockPanelDepth(int depth) {
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->SetAddHighBlockPanelDepth(depth);
    }
}

void KXUIIngameMain::ResetAddHighBlockPanelDepth() {
    if (KXUIBoard* view = m_UIBoard.Get()) {
        view->ResetAddHighBlockPanelDepth();
    }
}

// The popup's data gets its own copies of the callbacks, so a Clear while the popup is open does
// not empty them.
void KXUIIngameMain::ShowOptionUI() {
    auto data = std::make_shared<KXPopup_IngamePause::PauseData>();
    data->restart = callbacks_.restart;
    data->giveUp = callbacks_.giveUp;
    PopupHelper::OpenPopup(std::move(data));
}

void KXUIIngameMain::PlayIngameBGM() {
    BGMPlayerHolder::Play(IngameSoundIdTable::IngameBgmSoundId);
}

void KXUIIngameMain::PlayDummyBGM() {
    BGMPlayerHolder::Play(IngameSoundIdTable::DummyBgmSoundId);
}

void KXUIIngameMain::OnClickOption() {
    Invoke(callbacks_.option);
}

void KXUIIngameMain::OnClickShowBuildingInfo() {
    Invoke(callbacks_.showBuildingInfo);
}

void KXUIIngameMain::OnClickChangeIngameSetting() {
    Invoke(callbacks_.settingChanged);
}

// Uses the same callback as giving up in the pause popup and asks nothing first, unlike the
// restart button.
void KXUIIngameMain::OnClickGoToField() {
    Invoke(callbacks_.giveUp);
}

// Only Yes restarts; No does nothing. The callback is copied into the dialog's handler without
// capturing this, so the answer does not depend on the screen or its callbacks_ still being there.
void KXUIIngameMain::OnClickRestartIngame() {
    PopupHelper::ShowCommonPopup(
        TextLookup::GetText(kRestartTitleTextId).value_or(""),
        TextLookup::GetText(kRestartMessageTextId).value_or(""), PopupButtonType::YesNo,
        [restart = callbacks_.restart] { Invoke(restart); }, [] {});
}

// Buttons the template did not provide are skipped. The refs must already point to this clone's
// own buttons, as RemapReferences arranges, or the handlers would be set on the prototype's. To
// add a button, add its row to the table.
void KXUIIngameMain::BindButtons() {
    const std::pair<UIButton*, std::pair<const char*, void (KXUIIngameMain::*)()>> kBindings[] = {
        {m_OptionButton.Get(), {"OnClickOption", &KXUIIngameMain::OnClickOption}},
        {m_BuildingInfoButton.Get(), {"OnClickShowBuildingInfo", &KXUIIngameMain::OnClickShowBuildingInfo}},
        {m_RestartButton.Get(), {"OnClickRestartIngame", &KXUIIngameMain::OnClickRestartIngame}},
        {m_GoToFieldButton.Get(), {"OnClickGoToField", &KXUIIngameMain::OnClickGoToField}},
    };
    for (const auto& [button, handler] : kBindings) {
        if (button != nullptr) {
            // The member pointer is copied into the handler, since the table is gone once this
            // method returns.
            engine::ui::EventDelegate::Set(button->onClick, handler.first,
                                           [this, method = handler.second] { (this->*method)(); });
        }
    }
}

// After cloning, the copied refs still name the prototype's nodes and components; each is replaced
// by its counterpart in the clone. A new ref to something inside the template has to be added here
// too, or the screen would switch and move the prototype's parts instead of its own.
void KXUIIngameMain::RemapReferences(const engine::CloneMap& map) {
    for (engine::Ref<engine::Node>* node :
         {&m_UIEffectParent, &m_NotmatchUIGroup, &m_NotmatchUIGroup2, &m_NotmatchBlockLockerGroup,
          &m_ResultGameNotMatchBlockLocker, &m_ResultGameNotMatchBlockLocker2, &m_ResultGameRoundClearLocker,
          &m_MultiRoundBGTop, &m_MultiRoundBGBottom, &m_MissionParentTransform}) {
        *node = map.Remap(*node);
    }
    // List entries are replaced in place, so their number and order stay the same.
    for (auto* list : {&m_TutorialHideGroup, &m_IngameStartAnimTransform}) {
        for (auto& node : *list) {
            node = map.Remap(node);
        }
    }
    for (auto* list : {&m_CommonBGLoaderList, &m_FieldToINgameFadeCommonBGLoaderList}) {
        for (auto& loader : *list) {
            loader = map.Remap(loader);
        }
    }
    m_UIActorObjectManager = map.Remap(m_UIActorObjectManager);
    m_BlockSelectInfo = map.Remap(m_BlockSelectInfo);
    m_FocusBlock = map.Remap(m_FocusBlock);
    m_MultiBGPosAdjustTop = map.Remap(m_MultiBGPosAdjustTop);
    m_MultiBGPosAdjustBottom = map.Remap(m_MultiBGPosAdjustBottom);
    m_FinishTimeSkipBtn = map.Remap(m_FinishTimeSkipBtn);
    m_OptionButton = map.Remap(m_OptionButton);
    m_BuildingInfoButton = map.Remap(m_BuildingInfoButton);
    m_RestartButton = map.Remap(m_RestartButton);
    m_GoToFieldButton = map.Remap(m_GoToFieldButton);
    m_UIRewardInfo = map.Remap(m_UIRewardInfo);
    m_IngameStartAnimation = map.Remap(m_IngameStartAnimation);
    m_NotBGGroupPanelTween = map.Remap(m_NotBGGroupPanelTween);
    m_UIBoard = map.Remap(m_UIBoard);
    m_MultiRoundBGPanelTop = map.Remap(m_MultiRoundBGPanelTop);
    m_MultiRoundBGPanelBottom = map.Remap(m_MultiRoundBGPanelBottom);
    m_TopPanel = map.Remap(m_TopPanel);
    m_RoundLabel = map.Remap(m_RoundLabel);
    m_TurnLabel = map.Remap(m_TurnLabel);
    m_MissionIconGroup = map.Remap(m_MissionIconGroup);
    // Without this, ShowLocker would show the clone's covers but restart the fades of the
    // prototype.
    for (auto* list : {&m_NotmatchUIGroupTween, &m_NotMatchBlockLockerTween,
                       &m_ResultGameNotMatchBlockLockerTween, &m_ResultGameRoundClearLockerTween}) {
        for (auto& tween : *list) {
            tween = map.Remap(tween);
        }
    }
}

}  // namespace kx
