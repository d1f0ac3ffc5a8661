#include "app/stage/AutoPilot.h"

#include <algorithm>
#include <vector>

#include "app/core/input/KXInputLocker.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "board/ai/BoxOfferAdvice.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/UICamera.h"
#include "field/main/KXUIFieldMain.h"
#include "field/main/KXUIFieldMain_Stage.h"
#include "field/popups/KXPopup_UseGoldBoxQuestion.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/popups/skillselect/KXPopup_SkillSelect.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupManager.h"
#include "popups/daily/KXPopup_DailyReward.h"
#include "popups/tutorial/run/TutorialManager.h"

namespace kx {
namespace {

using engine::ui::UICamera;

// A touch at a node's place through the camera the window sends every touch to.
bool Touch(const engine::Node* node, UICamera::TouchPhase phase) {
    UICamera* camera = UICamera::GetMain();
    if (node == nullptr || camera == nullptr) {
        return false;
    }
    const engine::Vec3 world = node->GetTransform().GetPosition();
    camera->ProcessTouch(1, phase, camera->WorldToScreen({world.x, world.y}));
    return true;
}

void Tap(const engine::Node* node) {
    if (Touch(node, UICamera::TouchPhase::Began)) {
        Touch(node, UICamera::TouchPhase::Ended);
    }
}

// A press on one node, a slide over a few touch moves and the release on the other's middle, as a finger
// drags; `slideOn` above 1 slides on past that middle, as a finger swapping blocks does, so a drag between
// small neighbouring cells still travels the camera's drag threshold.
void Drag(const engine::Node* from, const engine::Node* to, float slideOn = 1.0f) {
    UICamera* camera = UICamera::GetMain();
    if (from == nullptr || to == nullptr || camera == nullptr) {
        return;
    }
    const engine::Vec3 a = from->GetTransform().GetPosition();
    const engine::Vec3 b = to->GetTransform().GetPosition();
    const engine::ui::Vec2 start = camera->WorldToScreen({a.x, a.y});
    const engine::ui::Vec2 end = camera->WorldToScreen({b.x, b.y});
    camera->ProcessTouch(1, UICamera::TouchPhase::Began, start);
    constexpr int kMoves = 6;
    engine::ui::Vec2 at = start;
    for (int i = 1; i <= kMoves; ++i) {
        const float t = slideOn * static_cast<float>(i) / kMoves;
        at = {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
        camera->ProcessTouch(1, UICamera::TouchPhase::Moved, at);
    }
    camera->ProcessTouch(1, UICamera::TouchPhase::Ended, at);
}

// The steps that end by the play itself (the next input): the advisor goes on meanwhile. The content never
// holds a step that nothing reports.
bool WaitsForHand(const KXTutorialSequenceData& step) {
    switch (step.CompleteType) {
        case TutorialActionType::ReadyInput:
            return false;
        default:
            return true;
    }
}

const engine::Node* ActiveColliderNode(
    std::initializer_list<const engine::Ref<engine::ui::BoxCollider>*> colliders) {
    for (const auto* collider : colliders) {
        if (*collider && (*collider)->GetNode().IsActiveInHierarchy()) {
            return &(*collider)->GetNode();
        }
    }
    return nullptr;
}

const engine::Node* BoardCellNode(const KXTutorialFocusBlockData* cell) {
    KXUIIngameMain* main = KXUIIngameMain::Get();
    KXUIBoard* board = main != nullptr ? main->GetUIBoard() : nullptr;
    const KXUICellObject* view =
        board != nullptr && cell != nullptr ? board->GetCellObject(cell->CoordX, cell->CoordY) : nullptr;
    return view != nullptr ? &view->GetNode() : nullptr;
}

// The board's shown cells, those nearest the middle of the shown board first: where a player touches a
// block to use an item on it.
std::vector<const engine::Node*> BoardCellsFromTheMiddle() {
    KXUIIngameMain* main = KXUIIngameMain::Get();
    const KXUIBoard* board = main != nullptr ? main->GetUIBoard() : nullptr;
    std::vector<const engine::Node*> cells;
    if (board == nullptr) {
        return cells;
    }
    engine::Vec3 middle{};
    for (int y = 0; y < board->SizeY(); ++y) {
        for (int x = 0; x < board->SizeX(); ++x) {
            const KXUICellObject* cell = board->GetCellObject(x, y);
            if (cell != nullptr && cell->GetNode().IsActiveInHierarchy()) {
                cells.push_back(&cell->GetNode());
                middle = middle + cell->GetNode().GetTransform().GetPosition();
            }
        }
    }
    if (cells.empty()) {
        return cells;
    }
    middle = middle * (1.0f / static_cast<float>(cells.size()));
    const auto distance = [&middle](const engine::Node* node) {
        const engine::Vec3 d = node->GetTransform().GetPosition() - middle;
        return d.x * d.x + d.y * d.y;
    };
    std::stable_sort(cells.begin(), cells.end(),
                     [&](const engine::Node* a, const engine::Node* b) { return distance(a) < distance(b); });
    return cells;
}

// A block for the selected item: the step's focused cells first, then the board from its middle out. A
// block the item refuses only warns, so each answer to the same step touches the next one.
const engine::Node* ItemTargetCell(const KXTutorialSequenceData& step) {
    static const KXTutorialSequenceData* answeredStep = nullptr;
    static std::size_t tries = 0;
    tries = &step == answeredStep ? tries + 1 : 0;
    answeredStep = &step;
    std::vector<const engine::Node*> cells;
    for (const auto& focus : step.FocusBlockList) {
        if (const engine::Node* cell = BoardCellNode(focus.get())) {
            cells.push_back(cell);
        }
    }
    for (const engine::Node* cell : BoardCellsFromTheMiddle()) {
        cells.push_back(cell);
    }
    return cells.empty() ? nullptr : cells[tries % cells.size()];
}

// The focused nodes of the shown step that are still there.
std::vector<const engine::Node*> LiveTargets(const KXTutorialMainUI& overlay) {
    std::vector<const engine::Node*> nodes;
    for (const auto& target : overlay.FocusTargets()) {
        if (target && target->GetNode().IsActiveInHierarchy()) {
            nodes.push_back(&target->GetNode());
        }
    }
    return nodes;
}

// What a player does for the shown step: the dialog is tapped (a first tap ends its typing), the guided
// swap is dragged from the first focused cell onto the second, a selected item is used on a block of the
// board, a merge drags the first focused building onto its partner, anything else is a tap on its target.
// False when the step shows nothing to touch.
bool AnswerStep(const KXTutorialMainUI& overlay, const KXTutorialSequenceData& step) {
    const std::vector<const engine::Node*> targets = LiveTargets(overlay);
    switch (step.CompleteType) {
        case TutorialActionType::ClickOperator: {
            const engine::Node* dialog =
                ActiveColliderNode({&overlay.m_OperatorCollider, &overlay.m_TextOperatorCollider,
                                    &overlay.m_OperatorColliderBG, &overlay.m_TextOperatorColliderBG});
            Tap(dialog);
            return dialog != nullptr;
        }
        case TutorialActionType::SwapBlock: {
            const engine::Node* from =
                step.FocusBlockList.size() >= 2 ? BoardCellNode(step.FocusBlockList[0].get()) : nullptr;
            const engine::Node* to =
                step.FocusBlockList.size() >= 2 ? BoardCellNode(step.FocusBlockList[1].get()) : nullptr;
            // Into the neighbour, past its middle but not its far edge.
            constexpr float kIntoTheNeighbour = 1.4f;
            Drag(from, to, kIntoTheNeighbour);
            return from != nullptr && to != nullptr;
        }
        case TutorialActionType::UseItem: {
            const engine::Node* cell = ItemTargetCell(step);
            Tap(cell);
            return cell != nullptr;
        }
        case TutorialActionType::BuildingMergeComplete:
            if (targets.size() < 2) {
                return false;
            }
            Drag(targets[0], targets[1]);
            return true;
        default:
            if (targets.empty()) {
                return false;
            }
            Tap(targets.front());
            return true;
    }
}

KXPopupObject* TopPopup() {
    PopupManager* popups = PopupManager::Instance();
    const std::vector<KXPopupObject*> open =
        popups != nullptr ? popups->GetOpenPopups() : std::vector<KXPopupObject*>{};
    return open.empty() ? nullptr : open.back();
}

// Buy when the question offers a box the shown gold pays for, else its close button.
const engine::Node* GoldBoxAnswer(const KXPopup_UseGoldBoxQuestion& question) {
    const auto* offer = dynamic_cast<const KXPopup_UseGoldBoxQuestion::UseGoldBoxQuestionData*>(
        question.GetPopupData().get());
    if (offer == nullptr) {
        return nullptr;
    }
    const bool buy =
        BoxOfferAdvice::TakesGoldBox(offer->boxesUsed, offer->boxesAllowed, offer->price, offer->playerGold);
    if (buy && question.m_PlayButton && question.m_PlayButton->GetNode().IsActiveInHierarchy()) {
        return &question.m_PlayButton->GetNode();
    }
    return question.GetNode().Find("Window/Buttons/Close");
}

// The advised skill's item once it has flown in; the close button when nothing is offered.
const engine::Node* SkillChoice(const KXPopup_SkillSelect& choice) {
    const KXPopup_SkillSelect::SkillSelectData* offer = choice.GetData();
    const std::uint32_t skill = offer != nullptr ? BoxOfferAdvice::PickSkill(offer->candidateSkillUids) : 0;
    if (skill == 0) {
        return choice.m_CloseButton ? &choice.m_CloseButton->GetNode() : nullptr;
    }
    const KXUISelectSkillObject* item = choice.FindSkillObject(skill);
    return item != nullptr && item->m_IconButton ? &item->m_IconButton->GetNode() : nullptr;
}

bool IsBoxOffer(const KXPopupObject& popup) {
    return popup.PopupType() == PopupKind::UseGoldBoxQuestion || popup.PopupType() == PopupKind::SkillSelect;
}

}  // namespace

bool AutoPilot::AnswerBoxOffer() {
    KXPopupObject* top = TopPopup();
    const engine::Node* answer = nullptr;
    if (const auto* question = dynamic_cast<const KXPopup_UseGoldBoxQuestion*>(top)) {
        answer = GoldBoxAnswer(*question);
    } else if (const auto* choice = dynamic_cast<const KXPopup_SkillSelect*>(top)) {
        answer = SkillChoice(*choice);
    }
    if (answer == nullptr || !answer->IsActiveInHierarchy()) {
        return false;
    }
    Tap(answer);
    return true;
}

const engine::Node* AutoPilot::WayOn(const KXPopupObject& popup) {
    if (const auto* daily = dynamic_cast<const KXPopup_DailyReward*>(&popup)) {
        if (daily->m_NormalRewardButton && daily->m_NormalRewardButton->GetNode().IsActiveInHierarchy()) {
            return &daily->m_NormalRewardButton->GetNode();
        }
        return daily->m_CloseButton.Get();
    }
    for (const char* path :
         {"Window/Buttons/OK", "Window/Buttons/Exit", "Window/Buttons/Later", "Window/Buttons/Close"}) {
        if (const engine::Node* button = popup.GetNode().Find(path);
            button != nullptr && button->IsActiveInHierarchy()) {
            return button;
        }
    }
    return nullptr;
}

void AutoPilot::Create() {
    engine::Node* node = engine::Node::Create(kNodeName);
    node->SetSurviveSceneLoad(true);
    node->AddComponent<AutoPilot>();
}

void AutoPilot::Update() {
    const KXSceneFrameworkManager* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    const KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    const bool busy =
        manager == nullptr || manager->IsLoading() || (locker != nullptr && locker->IsLocking());
    const SceneType scene = manager != nullptr ? manager->CurrentSceneType() : SceneType::None;
    // The intro waits on its report of a damaged save until the player has read it.
    const KXPopupObject* top = TopPopup();
    if (scene == SceneType::Intro && top != nullptr && top->PopupType() == PopupKind::Error) {
        AnswerPopup(engine::Time::GetUnscaledDeltaTime());
        return;
    }
    if (busy || (scene != SceneType::InField && scene != SceneType::InGame)) {
        popupSeconds_ = 0;
        idleSeconds_ = 0;
        return;
    }
    const float delta = engine::Time::GetUnscaledDeltaTime();
    if (FollowTutorial(delta)) {
        idleSeconds_ = 0;
        return;
    }
    if (AnswerPopup(delta)) {
        idleSeconds_ = 0;
        return;
    }
    KXUIFieldMain* field = KXUIFieldMain::Get();
    // A field tutorial between two steps still holds the field: the stage waits until it has ended.
    const TutorialManager* tutorial = TutorialManager::Instance();
    const bool tutorialCurrent = tutorial != nullptr && tutorial->CurrentTutorial() != nullptr;
    if (scene != SceneType::InField || field == nullptr || field->m_NormalStage == nullptr ||
        tutorialCurrent) {
        idleSeconds_ = 0;
        return;
    }
    idleSeconds_ += delta;
    if (idleSeconds_ >= kFieldLookSeconds) {
        idleSeconds_ = 0;
        Tap(&field->m_NormalStage->GetNode());
    }
}

const KXTutorialSequenceData* AutoPilot::ShownTutorialStep() {
    const TutorialManager* manager = TutorialManager::Instance();
    const TutorialSequenceRunner* runner = manager != nullptr ? manager->GetCurrentRunner() : nullptr;
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    if (runner == nullptr || !runner->IsWaiting() || overlay == nullptr || !overlay->GetActive()) {
        return nullptr;
    }
    return overlay->CurrentStep();
}

bool AutoPilot::AnswerTutorialStep() {
    const KXTutorialSequenceData* step = ShownTutorialStep();
    if (step == nullptr) {
        return false;
    }
    const KXTutorialMainUI& overlay = *TutorialManager::Instance()->Overlay();
    // While a lock is held (a building flies, the operator comes in) a touch reaches nothing: wait.
    const KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    if (locker != nullptr && locker->IsLocking()) {
        return WaitsForHand(*step);
    }
    // A step that ends by the play itself lets the advisor go on; one whose target is not on the screen yet
    // is waited for, as a player would: the skip button is never the way through.
    if (!WaitsForHand(*step)) {
        return false;
    }
    AnswerStep(overlay, *step);
    return true;
}

bool AutoPilot::FollowTutorial(float delta) {
    const KXTutorialSequenceData* step = ShownTutorialStep();
    if (step == nullptr || !WaitsForHand(*step)) {
        AnswerTutorialStep();
        tutorialSeconds_ = 0;
        return false;
    }
    tutorialSeconds_ += delta;
    if (tutorialSeconds_ >= kTutorialLookSeconds) {
        tutorialSeconds_ = 0;
        AnswerTutorialStep();
    }
    return true;
}

bool AutoPilot::AnswerPopup(float delta) {
    KXPopupObject* top = TopPopup();
    if (top == nullptr) {
        popupSeconds_ = 0;
        return false;
    }
    popupSeconds_ += delta;
    if (popupSeconds_ < kPopupLookSeconds) {
        return true;
    }
    popupSeconds_ = 0;
    // What a box offers is answered as the advisor would (the choice once its items have flown in);
    // anything else by its way on, or the back key where it shows none.
    if (IsBoxOffer(*top)) {
        AnswerBoxOffer();
        return true;
    }
    if (const engine::Node* button = WayOn(*top)) {
        Tap(button);
    } else {
        engine::ui::Input::PressBackKey();
    }
    return true;
}

}  // namespace kx
