// The block views of a stage opened as a player opens it: each one carries its additive nudges (the
// game's settings are loaded before the board is built), and a nudge moves the block's picture on the
// screen while it plays and leaves it where it was.

#include <gtest/gtest.h>

#include <vector>

#include "app/boot/BootFailure.h"
#include "app/core/scenes/SceneType.h"
#include "boardview/views/KXUIBlock.h"
#include "engine/Node.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

void CollectShownBlocks(engine::Node& node, std::vector<KXUIBlock*>& blocks) {
    if (!node.IsActiveSelf()) {
        return;
    }
    if (auto* block = node.GetComponent<KXUIBlock>(); block != nullptr && block->IsVisible()) {
        blocks.push_back(block);
    }
    for (size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectShownBlocks(*node.GetChild(i), blocks);
    }
}

TEST(BlockNudgesOnStageTest, EveryBlockOfTheBoardCanBeNudgedAndComesBack) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    testing::GameHarness game(folder.Path());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(testing::EnterTheNextStage(game));
    game.Step(30);

    std::vector<KXUIBlock*> blocks;
    engine::Node* root = game.Find("UI Root");
    ASSERT_NE(root, nullptr);
    CollectShownBlocks(*root, blocks);
    ASSERT_FALSE(blocks.empty());
    for (const KXUIBlock* block : blocks) {
        EXPECT_TRUE(block->IsExistDeactivePossibleVirtualTweenContainer()) << "block " << block->GetBlockId();
    }

    KXUIBlock& block = *blocks.front();
    const engine::Vec3 atRest = game.ScreenOf(block.m_VisibleTransform->GetTransform().GetPosition());
    block.PlayVirtualPos({0, 30, 0}, {0, 0, 0}, 0, 0.5f);
    game.Step(2);
    const engine::Vec3 nudged = game.ScreenOf(block.m_VisibleTransform->GetTransform().GetPosition());
    EXPECT_LT(nudged.y, atRest.y - 5) << "the picture moved up the screen";
    game.Step(60);
    const engine::Vec3 after = game.ScreenOf(block.m_VisibleTransform->GetTransform().GetPosition());
    EXPECT_NEAR(after.x, atRest.x, 0.01f);
    EXPECT_NEAR(after.y, atRest.y, 0.01f);
}

}  // namespace
}  // namespace kx
