/*
 * Draws the opened explanation popup to a picture and compares the colour at the centre of three
 * blocks with the palette. SetUp draws the art and builds a 3 x 3 stage, the popup loads that
 * stage for its skill, and the test turns each sampled cell into a world position through the
 * actor in the render pool. If the window covered the board, the samples would show the window's
 * colours instead of the blocks'.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "boardview/actors/IngameBlockActor.h"
#include "boardview/art/IngameArt.h"
#include "boardview/art/IngameArtPalette.h"
#include "boardview/views/BlockViewTemplates.h"
#include "boardview/views/CellViewTemplates.h"
#include "boardview/views/UIBlockPool.h"
#include "ingameui/popups/skillexplain/KXPopup_IngameSkillExplain.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/StageRecords.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingame/support/StageTableFixture.h"
#include "tests/ingameui/popups/IngamePopupFixture.h"

namespace kx::testing {
namespace {

// The skill explanation drawn by the software renderer: its demonstration board must show above the
// popup's own window, in the colours of its blocks.
class SkillExplainScreenshotTest : public IngamePopupFixture {
protected:
    static constexpr std::uint32_t kSkill = 901;
    static constexpr std::uint32_t kStage = 7201;

    void SetUp() override {
        IngamePopupFixture::SetUp();
        folder = engine::ui::testsupport::ScreenPicture::OutputFolder() / "skill-explain-art";
        std::string error;
        // A failure here also keeps the test body from running, since a fatal failure in SetUp
        // skips it.
        ASSERT_TRUE(IngameArt::DrawPictures(folder, &error)) << error;
        BlockViewTemplates::Register();
        CellViewTemplates::Register();
        engine::Node* cache = engine::Node::Create("BlockCache");
        cache->SetActive(false);
        UIBlockPool::Init(cache);
        KXStageData& stage = tables.AddStage(kStage, 3, 3);
        const BlockType layout[] = {BlockType::Red,    BlockType::Green, BlockType::Red,
                                    BlockType::Green,  BlockType::Red,   BlockType::Green,
                                    BlockType::Yellow, BlockType::Sky,   BlockType::Yellow};
        for (auto& cell : stage.LayerData->BlockList) {
            // The layout is stored row by row, three cells to a row: cell (1,2) reads index 2 * 3
            // + 1 = 7, which is Sky.
            cell->BlockType = layout[cell->Y * 3 + cell->X];
        }
        // The round has a height but an empty spawn list, so the blocks to be sampled are those of
        // the layout.
        auto round = std::make_unique<KXStageRoundData>();
        round->Height = 3;
        stage.StageRoundDataList.push_back(std::move(round));
        items.AddSkill(kSkill, SkillEffectType::BlockChangeRedToChip01).ExplainStageMapUID = kStage;
    }
    void TearDown() override {
        // The popup manager is released while the block pool still exists, and the pool before the
        // base fixture is torn down.
        manager->Release();
        UIBlockPool::Release();
        IngamePopupFixture::TearDown();
    }

    void Shoot() {
        const std::filesystem::path path = folder / "skill-explain.png";
        picture = engine::ui::testsupport::ScreenPicture::Shoot(path);
    }
    // Only x and y pick the pixel; the depth of the position is ignored.
    engine::ui::Color At(engine::Vec3 world) const { return picture.At(world.x, world.y); }

    test::StageTableFixture tables;
    std::filesystem::path folder;
    engine::ui::testsupport::ScreenPicture picture;
};

TEST_F(SkillExplainScreenshotTest, TheDemonstrationBoardShowsItsBlocksAboveTheWindow) {
    auto data = std::make_shared<KXPopup_IngameSkillExplain::SkillExplainData>();
    data->skillUid = kSkill;
    ASSERT_TRUE(PopupHelper::OpenPopup(std::move(data)));
    Step(6);  // past the open fade, before the skill is used
    Shoot();
    // Stops before any colour is read if no picture was made.
    ASSERT_TRUE(picture);
    auto* popup = PopupHelper::GetPopup<KXPopup_IngameSkillExplain>(PopupKind::IngameSkillExplain);
    const RenderBlockPool& blocks = popup->m_uiSkillExplainSystem->GetRenderManager()->BlockPool();
    // One red, one green and one sky block: indices 0, 1 and 7 of the layout. Three different
    // colours rule out a match with one flat background.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 2}}) {
        // The type comes from the live board, so the expected colour follows what the cell holds
        // when the picture is taken.
        const BlockType type = popup->Runner()->Board().GetCell(x, y)->BlockType;
        const engine::ui::Color expected = IngameArtPalette::OfBlock(type);
        const engine::ui::Color seen = At(blocks.GetActorAt(x, y)->GetViewWorldPosition());
        const std::string where = "block at " + std::to_string(x) + "," + std::to_string(y);
        // Allows three steps of an 8-bit channel, about 0.012, to either side. Alpha is not
        // compared.
        EXPECT_NEAR(seen.r, expected.r, 3 / 255.0f) << where;
        EXPECT_NEAR(seen.g, expected.g, 3 / 255.0f) << where;
        EXPECT_NEAR(seen.b, expected.b, 3 / 255.0f) << where;
    }
}

}  // namespace
}  // namespace kx::testing
