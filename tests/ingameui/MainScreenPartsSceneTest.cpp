/*
 * Plays real stages on a 4 by 4 board and compares parts of the main screen with the game state
 * behind them. One test lets auto play make moves until both missions are done and checks the
 * mission icons against the session frame by frame. The others bring a shuffle item into the
 * stage, send touches through the UI camera and check the item's use, its inventory count and its
 * label. Stage, items and skill scripts have to be prepared before Enter, because the scene is
 * built from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/ai/AutoPlayController.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/skills/SkillDirectEventData.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"
#include "ingame/skills/presentation/SkillPropertyDataTemplate.h"
#include "ingame/states/IInputIdleServices.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "tests/ingame/support/ItemTableFixture.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

// The input state's services as the composition lends them, reduced to what an item use needs: the use
// goes straight to the state machine, as the local server's answer would send it.
class ItemUseServices final : public IInputIdleServices {
public:
    // Holds a reference to the caller's pointer, not the pointer's value: the services are built
    // with the fixture, when there is no scene yet, and see the scene once the pointer is filled.
    explicit ItemUseServices(SceneInGame*& scene) : scene_(scene) {}

    std::vector<std::uint32_t> executed;

    void StopPossibleSwapHints() override {}
    void ShowUseGoldBoxQuestion(std::int32_t, std::int32_t, std::int32_t, AnswerCallback) override {}
    bool IsUseGoldBoxQuestionShown() const override { return false; }
    void CloseUseGoldBoxQuestion() override {}
    void ShowSkillSelect(engine::Vec3, const std::vector<std::uint32_t>&, SkillChoiceCallback) override {}
    void UseGold(UseGoldPlace, std::int32_t) override {}
    void SendExecuteItem(const std::string& playerId, std::uint32_t itemUID, BoardPoint target1,
                         BoardPoint target2) override {
        // Recorded before it is carried out, so a test can tell which items were requested, how
        // often and in which order.
        executed.push_back(itemUID);
        scene_->Controller()->Machine()->ExecuteItem(playerId, itemUID, target1, target2);
    }
    void OpenInAppShop(std::uint32_t) override {}
    void StartBlockSelectMode(std::uint32_t, bool) override {}
    void EndBlockSelectMode() override {}
    void SetGrayMode(const std::vector<BoardCell*>&) override {}
    void ClearGrayMode(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void HighlightBlock(BoardPoint) override {}
    void StopBlockHighlight() override {}
    void ShowBuildingBalloon(const BoardCell&) override {}
    void ShowSelfHidingMessage(const std::string&) override {}
    engine::Vec3 GetItemIconWorldPos(std::uint32_t itemUID) const override {
        return scene_->MainScreen()->GetItemIconWorldPos(itemUID);
    }
    engine::Vec3 GetBlockWorldPos(std::uint32_t) const override { return {}; }

private:
    SceneInGame*& scene_;
};

// The quiet 4 x 4 stage on screen with the parts of the main screen: the mission icons against the
// session's counts, the item panel and its counts.
class MainScreenPartsSceneTest : public IngameSceneFixture {
protected:
    static constexpr std::uint32_t kTwoMissionStage = 3201;
    static constexpr std::uint32_t kShuffleItem = 9100;
    static constexpr std::uint32_t kShuffleSkill = 9600;

    // The skill scripts outlive the scene and are destroyed after it. The pointer stays null in
    // tests that never call BringShuffleItem.
    void TearDown() override {
        IngameSceneFixture::TearDown();
        if (skillScripts_ != nullptr) {
            engine::DestroyImmediate(skillScripts_);
        }
    }

    // The quiet layout with missions Red x 3 and Green x 3, which a few moves complete.
    void UseTwoMissionStage() {
        // One letter for each cell, a string for each y and a position in it for each x: the cell
        // at x 3, y 1 is the Y that ends "PRGY".
        const std::vector<std::string> rows = {"RGRP", "PRGY", "GYPS", "YSGP"};
        KXStageData& stage = tables.AddStage(kTwoMissionStage, 4, 4);
        for (auto& cell : stage.LayerData->BlockList) {
            cell->BlockType =
                TypeOf(rows[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)]);
        }
        test::AddPlainRound(
            stage, 4, 4,
            {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow, BlockType::Sky},
            {{BlockType::Red, 3}, {BlockType::Green, 3}});
        // Starting from fresh parameters drops whatever the base fixture had filled in for its own
        // stage. The fill by id comes last, as it needs the stage to be in the tables.
        IngameStartParams fresh;
        fresh.FieldLevel = 1;
        fresh.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        params = fresh;
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, kTwoMissionStage));
    }

    // A shuffle item (it needs no target) brought into the stage twice.
    void BringShuffleItem() {
        // The skill is added first because the item refers to it by id.
        items.AddSkill(kShuffleSkill, SkillEffectType::ShuffleBlockAndBuilding, SkillApplyType::Immediate);
        items.AddConsumeItem(kShuffleItem, kShuffleSkill);
        params.PlayerData.StartItems = {{kShuffleItem, 2}};
        // The template has to be registered before Create can build the scripts from it.
        SkillPropertyDataTemplate::Register();
        skillScripts_ = KXSkillPropertyData::Create();
        ASSERT_NE(skillScripts_, nullptr);
        RegisterSkillDirectRecords();
    }

    void EnterWithItemServices() {
        IngameSceneHooks hooks;
        // The hook runs while the scene is being entered, and it fills the pointer before it lends
        // the services that read it.
        hooks.lendControllerServices = [this](SceneInGame& entered, IngameControllerServices& services) {
            scenePtr_ = &entered;
            services.InputIdleServices = &itemServices_;
        };
        Enter(std::move(hooks));
    }

    IngameState State() { return scene->Controller()->Machine()->GetCurrentStateId(); }

    // Began and Ended at the same point with no frame between them make a tap and not a drag.
    void Tap(engine::Vec3 world) {
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began, Screen(world));
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, Screen(world));
    }

    // Null when the panel or the icon is absent, so callers assert on the result before they use
    // it.
    KXUIItemObject* ShuffleIcon() {
        KXUIActorObject* panel = scene->MainScreen()->GetUIActorObject();
        return panel != nullptr ? panel->FindItemIcon(kShuffleItem) : nullptr;
    }

    test::ItemTableFixture items;
    engine::Node* skillScripts_ = nullptr;
    SceneInGame* scenePtr_ = nullptr;
    ItemUseServices itemServices_{scenePtr_};
};

TEST_F(MainScreenPartsSceneTest, MissionIconsCountDownWithTheSessionOverAWholeStage) {
    UseTwoMissionStage();
    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIIngameMain* screen = scene->MainScreen();
    KXUIMissionIconGroup& icons = *screen->m_MissionIconGroup;
    ASSERT_EQ(icons.GetActiveMissionIconObjectCount(), 2);
    EXPECT_EQ(icons.GetMissionIconObject(0)->GetNode().GetName(), "000");
    EXPECT_EQ(icons.GetMissionIconObject(1)->GetNode().GetName(), "001");

    IngamePlayer* player = scene->Controller()->Players().FindById(IngamePlayerManager::kFirstPlayerId);
    ASSERT_NE(player, nullptr);
    // Reads the session anew on each call. Blocks matched beyond the target do not count: a target
    // of 3 with 4 collected gives 0, not -1.
    const auto sessionRemaining = [this](int index) {
        const MissionEntry& mission = scene->Controller()
                                          ->Session()
                                          .GetCurrentRoundMissions()
                                          ->Missions[static_cast<std::size_t>(index)];
        return std::max(0, mission.TargetCount - mission.CurrentCount);
    };
    bool sawBothChecked = false;
    int moves = 0;
    // The limit of 40 keeps a stage that never finishes from hanging the test; normally the loop
    // ends when the state leaves InputIdle.
    for (; moves < 40 && State() == IngameState::InputIdle; ++moves) {
        SCOPED_TRACE("move " + std::to_string(moves));
        // Between moves nothing is in flight, so the icons must agree with the session exactly.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(icons.GetRemaining(i), sessionRemaining(i)) << "icon " << i << " at rest";
        }
        // A rise in the logged command count shows that auto play has made its move. It is
        // switched off right after that, so that it does not begin another one while this move is
        // being watched.
        const std::int32_t before = scene->Controller()->CommandQueue().GetLoggedCount();
        player->AutoPlay->SetEnabled(true);
        for (int frame = 0; frame < 600 && scene->Controller()->CommandQueue().GetLoggedCount() == before;
             ++frame) {
            Frames(1);
        }
        player->AutoPlay->SetEnabled(false);
        // While blocks fly the icons may lag the session, never run ahead of it.
        for (int frame = 0; frame < 1200; ++frame) {
            Frames(1);
            // The icons can be gone once the stage is ending, so they are compared only while both
            // are active.
            if (icons.GetActiveMissionIconObjectCount() == 2) {
                for (int i = 0; i < 2; ++i) {
                    // An icon still at 2 while the session is at 1 is allowed; an icon at 1 while
                    // the session is at 2 fails.
                    ASSERT_GE(icons.GetRemaining(i), sessionRemaining(i)) << "icon " << i;
                }
                // Once true it stays true. Both icons may read 0 for only part of the ending, so
                // the moment has to be remembered.
                sawBothChecked = sawBothChecked || (icons.GetRemaining(0) == 0 && icons.GetRemaining(1) == 0);
            }
            const IngameState state = State();
            // These states make up the normal turn cycle. Any other one means the stage is
            // finishing, and the move is no longer followed.
            if (state != IngameState::InputIdle && state != IngameState::ProcessBlockLoop &&
                state != IngameState::PreEndTurn && state != IngameState::EndTurn &&
                state != IngameState::StartTurn && state != IngameState::PreStartTurn) {
                break;
            }
            // The move is over only when input is open again and the board view has finished its
            // animations.
            if (state == IngameState::InputIdle && !scene->RenderManager().IsBusy()) {
                break;
            }
        }
    }
    // The move that ends the stage is counted too, so this asks for at least two moves.
    EXPECT_GT(moves, 1);
    EXPECT_NE(State(), IngameState::InputIdle) << "the stage ends once both missions are done";
    EXPECT_TRUE(sawBothChecked) << "both icons reached their check marks before the finish time";
    // The icon may already have been removed at this point; if it is still there, it must show its
    // check mark.
    EXPECT_TRUE(icons.GetMissionIconObject(0) == nullptr ||
                icons.GetMissionIconObject(0)->m_CheckSprite->IsEnabled());
}

TEST_F(MainScreenPartsSceneTest, TheItemPanelShowsTheItemsAndATapUsesOneAndUpdatesItsCount) {
    // The item goes into the start parameters, so it has to be brought before the scene is
    // entered.
    BringShuffleItem();
    EnterWithItemServices();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIItemObject* icon = ShuffleIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(icon->m_ItemCountLabel->GetText(), "2");
    EXPECT_EQ(scene->MainScreen()->GetItemIconWorldPos(kShuffleItem),
              icon->GetNode().GetTransform().GetPosition());

    Tap(icon->GetNode().GetTransform().GetPosition());
    // The shuffle has to run to its end before the counts are read.
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    // Comparing the whole list also fails if one tap uses the item twice.
    EXPECT_EQ(itemServices_.executed, std::vector<std::uint32_t>{kShuffleItem})
        << "the tap started the item use";
    const IngamePlayer* player = scene->Controller()->Players().FindById(IngamePlayerManager::kFirstPlayerId);
    EXPECT_EQ(player->Inventory.FindItem(kShuffleItem)->GetTotalCount(), 1);
    EXPECT_EQ(icon->m_ItemCountLabel->GetText(), "1") << "the icon follows the inventory after the use";
}

TEST_F(MainScreenPartsSceneTest, ATapBesideTheIconsUsesNothing) {
    BringShuffleItem();
    EnterWithItemServices();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIItemObject* icon = ShuffleIcon();
    ASSERT_NE(icon, nullptr);
    // 200 units to the side is clear of the icon.
    Tap(icon->GetNode().GetTransform().GetPosition() + engine::Vec3{200, 0, 0});
    // Lets the stage come to rest first, so that the checks below do not read it in the middle of
    // an action.
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_TRUE(itemServices_.executed.empty());
    EXPECT_EQ(icon->m_ItemCountLabel->GetText(), "2");
}

}  // namespace
}  // namespace kx::testing
