#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "boardview/actors/IngameBlockActor.h"
#include "boardview/art/IngameArt.h"
#include "boardview/art/IngameArtPalette.h"
#include "boardview/views/BlockViewTemplates.h"
#include "boardview/views/CellViewTemplates.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/ui/sdl/RenderToPng.h"
#include "ingameui/popups/skillexplain/KXPopup_IngameSkillExplain.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/StageRecords.h"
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
        const char* binary = std::getenv("KX_BINARY_DIR");
        folder = (binary ? std::filesystem::path(binary) : std::filesystem::temp_directory_path()) /
                 "skill-explain-art";
        std::string error;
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
            cell->BlockType = layout[cell->Y * 3 + cell->X];
        }
        auto round = std::make_unique<KXStageRoundData>();
        round->Height = 3;
        stage.StageRoundDataList.push_back(std::move(round));
        items.AddSkill(kSkill, SkillEffectType::BlockChangeRedToChip01).ExplainStageMapUID = kStage;
    }
    void TearDown() override {
        if (picture != nullptr) {
            SDL_FreeSurface(picture);
        }
        manager->Release();
        UIBlockPool::Release();
        IngamePopupFixture::TearDown();
    }

    void Shoot() {
        const std::filesystem::path path = folder / "skill-explain.png";
        std::string error;
        ASSERT_TRUE(engine::ui::sdl::RenderToPng(path.string(), 720, 1280, &error)) << error;
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    engine::ui::Color At(engine::Vec3 world) const {
        const int px = static_cast<int>(360 + world.x);
        const int py = static_cast<int>(640 - world.y);
        const auto* p = static_cast<const Uint8*>(picture->pixels) + py * picture->pitch + px * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }

    test::StageTableFixture tables;
    std::filesystem::path folder;
    SDL_Surface* picture = nullptr;
};

TEST_F(SkillExplainScreenshotTest, TheDemonstrationBoardShowsItsBlocksAboveTheWindow) {
    auto data = std::make_shared<KXPopup_IngameSkillExplain::SkillExplainData>();
    data->skillUid = kSkill;
    ASSERT_TRUE(PopupHelper::OpenPopup(std::move(data)));
    Step(6);  // past the open fade, before the skill is used
    Shoot();
    ASSERT_NE(picture, nullptr);
    auto* popup = PopupHelper::GetPopup<KXPopup_IngameSkillExplain>(PopupKind::IngameSkillExplain);
    const RenderBlockPool& blocks = popup->m_uiSkillExplainSystem->GetRenderManager()->BlockPool();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 2}}) {
        const BlockType type = popup->Runner()->Board().GetCell(x, y)->BlockType;
        const engine::ui::Color expected = IngameArtPalette::OfBlock(type);
        const engine::ui::Color seen = At(blocks.GetActorAt(x, y)->GetViewWorldPosition());
        const std::string where = "block at " + std::to_string(x) + "," + std::to_string(y);
        EXPECT_NEAR(seen.r, expected.r, 3 / 255.0f) << where;
        EXPECT_NEAR(seen.g, expected.g, 3 / 255.0f) << where;
        EXPECT_NEAR(seen.b, expected.b, 3 / 255.0f) << where;
    }
}

}  // namespace
}  // namespace kx::testing
