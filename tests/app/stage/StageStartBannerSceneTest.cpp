#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/core/GameConstants.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingameui/effects/StageStartEffect.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"
#include "popups/core/framework/KXPopupObject.h"
#include "tests/app/stage/ShownStageBanner.h"
#include "tests/app/stage/StageSceneFixture.h"

namespace kx::testing {
namespace {

using Missions = std::vector<std::pair<BlockType, std::int32_t>>;

// Swapping (1,0) with (1,1) lines up three reds.
const std::vector<std::string> kThreeReds = {"RGRP", "PRGY", "GYPS", "YSGP"};
// Swapping (1,0) with (1,1) lines up three reds above four greens.
const std::vector<std::string> kRedsAndGreens = {"RGRP", "GRGG", "YSPS", "SYSP"};

// Three stages on consecutive levels whose missions differ, played one after the other from the field: the
// pooled stage-start banner keeps the icons of the earlier stages hidden under its grid.
class StageStartBannerSceneTest : public StageSceneFixture {
protected:
    void SetUp() override {
        StageSceneFixture::SetUp();
        UseEffectsAsTheBootMakesThem();
        savedLastLevel_ = GameConstants::LastNormalFieldLevel;
        GameConstants::LastNormalFieldLevel = 3;
        // The player's picture that the next level is read from, filled by the server's answers.
        LocalUserDataRules::Account().UserData.BestNormalClearLevel = 0;
        UserDataStore::Create().Init();
        ServerRequestApi::Login(nullptr);
    }
    void TearDown() override {
        StageSceneFixture::TearDown();
        UIEffectPool::Shutdown();
        UserDataStore::Instance()->Release();
        UserDataStore::Destroy();
        GameConstants::LastNormalFieldLevel = savedLastLevel_;
    }

    KXUIEffect_StageStartDirect* ShownBanner() { return ShownStageBanner(scene->MainScreen()); }

    // Plays the stage's opening: every icon the banner shows flies to the slot of its mission in the top
    // bar, and no hidden icon moves.
    void ExpectEachMissionIconFliesToItsSlot(const Missions& missions) {
        KXUIEffect_StageStartDirect* banner = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (banner = ShownBanner()) != nullptr; }));
        KXUIMissionIconGroup& icons = *banner->m_MissionIconGroup;
        ASSERT_EQ(icons.GetActiveMissionIconObjectCount(), static_cast<int>(missions.size()));
        KXUIIngameMain& screen = *scene->MainScreen();
        std::vector<engine::Vec3> slots;
        std::vector<KXStageStartDirectMissionMover*> movers;
        for (int i = 0; i < icons.GetActiveMissionIconObjectCount(); ++i) {
            KXUIIngameMissionIconObject* icon = icons.GetMissionIconObject(i);
            ASSERT_EQ(banner->GetIconNode(i), &icon->GetNode()) << i;
            EXPECT_EQ(icon->GetRemaining(), missions[static_cast<std::size_t>(i)].second) << i;
            movers.push_back(icon->GetNode().GetComponent<KXStageStartDirectMissionMover>());
            ASSERT_NE(movers.back(), nullptr) << i;
            slots.push_back(screen.GetMissionIconObjectWorldPos(i));
        }
        std::vector<const engine::Node*> hidden;
        const engine::Node& grid = *icons.m_Grid;
        for (std::size_t i = 0; i < grid.GetChildCount(); ++i) {
            if (!grid.GetChild(i)->IsActiveSelf()) {
                hidden.push_back(grid.GetChild(i));
            }
        }
        EXPECT_EQ(hidden.size(), static_cast<std::size_t>(icons.GetCreatedIconCount()) - missions.size());

        std::vector<bool> flew(movers.size(), false);
        std::vector<engine::Vec3> last(movers.size());
        while (banner->GetNode().IsActiveSelf() && !banner->IsHiding()) {
            for (std::size_t i = 0; i < movers.size(); ++i) {
                flew[i] = flew[i] || movers[i]->IsEnabled();
                last[i] = movers[i]->GetTransform().GetPosition();
            }
            for (const engine::Node* node : hidden) {
                const auto* mover = node->GetComponent<KXStageStartDirectMissionMover>();
                ASSERT_TRUE(mover == nullptr || !mover->IsEnabled()) << "a hidden icon flies";
            }
            Run(1);
        }
        for (std::size_t i = 0; i < movers.size(); ++i) {
            EXPECT_TRUE(flew[i]) << i;
            // At most one frame's travel short of the slot.
            EXPECT_NEAR(last[i].x, slots[i].x, 12.0f) << i;
            EXPECT_NEAR(last[i].y, slots[i].y, 12.0f) << i;
        }
        // Its locker holds every touch until it is gone.
        ASSERT_TRUE(RunUntil([this] { return ShownBanner() == nullptr; }));
    }

    // Clears the stage with its one move, leaves for the field from the result and enters the stage of the
    // next level in a new scene, as the field's stage button does.
    void ClearAndPlayTheNextStage(std::uint32_t nextUid) {
        const int entered = fieldEnters;
        const std::int32_t level = scene->StartParams()->FieldLevel;
        ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
        Drag(1, 0, 1, 1);
        ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::LevelResult) != nullptr; }));
        Run(60);
        Tap(Find(PopupKind::LevelResult, "Window/Buttons/Exit"));
        ASSERT_TRUE(RunUntil([&] { return fieldEnters == entered + 1; }));
        scene->Release();
        scene.reset();
        params = IngameStartParams{};
        params.FieldLevel = level + 1;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, nextUid));
        EnterWired();
    }

    std::int32_t savedLastLevel_ = 0;
};

TEST_F(StageStartBannerSceneTest, EachStageFliesTheIconsOfItsOwnMissionsToTheirSlots) {
    const Missions first = {{BlockType::Red, 3}};
    const Missions second = {{BlockType::Green, 4}, {BlockType::Red, 3}};
    const Missions third = {{BlockType::Yellow, 7}, {BlockType::Green, 8}, {BlockType::Red, 9}};
    UseStage(3501, kThreeReds, first);
    AddStageOnNextLevel(3502, kRedsAndGreens, second);
    AddStageOnNextLevel(3503, kThreeReds, third);
    EnterWired();
    {
        SCOPED_TRACE("first stage");
        ExpectEachMissionIconFliesToItsSlot(first);
    }
    ASSERT_NO_FATAL_FAILURE(ClearAndPlayTheNextStage(3502));
    {
        SCOPED_TRACE("second stage");
        ExpectEachMissionIconFliesToItsSlot(second);
    }
    ASSERT_NO_FATAL_FAILURE(ClearAndPlayTheNextStage(3503));
    {
        SCOPED_TRACE("third stage");
        ExpectEachMissionIconFliesToItsSlot(third);
    }
}

}  // namespace
}  // namespace kx::testing
