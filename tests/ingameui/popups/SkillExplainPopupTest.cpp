/*
 * Opens the skill explanation popup through PopupHelper and checks its texts, the small board it
 * plays the skill on, and what is left once it is hidden. SetUp gives each skill record the UID of
 * its own stage, so the skill handed to Explain decides which stage the popup's runner loads. The
 * tests look at two sides of the demonstration: the board model for the outcome of the skill, and
 * the node tree for what is on show. For a known skill the board is there as soon as the popup
 * opens, and the skill takes effect during the Step that follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boardview/art/IngameArt.h"
#include "boardview/views/BlockViewTemplates.h"
#include "boardview/views/CellViewTemplates.h"
#include "boardview/views/UIBlockPool.h"
#include "ingameui/effects/IngameEffectManager.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/effects/templates/EffectTemplates.h"
#include "ingameui/popups/skillexplain/KXPopup_IngameSkillExplain.h"
#include "ingameui/popups/skillselect/KXPopup_SkillSelect.h"
#include "ingameui/sound/KXIngameSoundSystem.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/StageRecords.h"
#include "tests/ingame/support/StageTableFixture.h"
#include "tests/ingameui/popups/IngamePopupFixture.h"

namespace kx::testing {
namespace {

constexpr std::uint32_t kRedSkill = 901;
constexpr std::uint32_t kSkySkill = 902;
constexpr std::uint32_t kRedStage = 7101;
constexpr std::uint32_t kSkyStage = 7102;

// Two skills, each with a 3 x 3 demonstration stage of its own, and the block and cell views the
// demonstration board is drawn with.
class SkillExplainPopupTest : public IngamePopupFixture {
protected:
    void SetUp() override {
        IngamePopupFixture::SetUp();
        IngameArt::Install();
        BlockViewTemplates::Register();
        CellViewTemplates::Register();
        // Both pools get this one node. It is inactive, so whatever is parked below it is not
        // active in the hierarchy.
        cache = engine::Node::Create("BlockCache");
        cache->SetActive(false);
        UIBlockPool::Init(cache);
        EffectTemplates::Register();
        UIEffectPool::Init(cache);
        // Each stage holds three blocks of its own skill's colour and one of the other's: here red
        // at (0,0), (2,0) and (1,1), and a single sky at (1,2). A count of 3 buildings therefore
        // also tells that the matching skill ran; the other one would find a single block to
        // change.
        AddStage(kRedStage, {"RGR", "GRG", "YSY"});
        AddStage(kSkyStage, {"SGS", "GSG", "YRY"});
        KXSkillData& red = items.AddSkill(kRedSkill, SkillEffectType::BlockChangeRedToChip01);
        red.Name = "Red to chips";
        red.Description = "Every red block becomes a level 1 building.";
        red.ExplainStageMapUID = kRedStage;
        KXSkillData& sky = items.AddSkill(kSkySkill, SkillEffectType::BlockChangeSkyToChip02);
        sky.Name = "Sky to chips";
        sky.ExplainStageMapUID = kSkyStage;
        // The choice popup in the last test makes its items from this list.
        GameConstants::SelectableSkillUIDs = {kRedSkill, kSkySkill};
    }
    void TearDown() override {
        // The manager is released first, while both pools still exist. Active effects are
        // deactivated before their pool shuts down and released after it, and the block pool goes
        // before the base fixture is torn down.
        manager->Release();
        KXUIEffect::DeactiveActiveListAll();
        UIEffectPool::Shutdown();
        KXUIEffect::ReleaseActiveListAll();
        UIBlockPool::Release();
        IngamePopupFixture::TearDown();
    }

    // The colour of a cell is rows[Y][X], so the 3 x 3 stage needs three strings of three letters,
    // each one of R, G, P, Y and S. For another letter find returns npos, which is no index into
    // kinds.
    void AddStage(std::uint32_t uid, const std::vector<std::string>& rows) {
        KXStageData& stage = tables.AddStage(uid, 3, 3);
        // A letter's position here is the index of its colour in kinds, so both must keep the same
        // order: Y is found at 3, and kinds[3] is Yellow.
        const std::string letters = "RGPYS";
        const BlockType kinds[] = {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow,
                                   BlockType::Sky};
        for (auto& cell : stage.LayerData->BlockList) {
            const char c = rows[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)];
            cell->BlockType = kinds[letters.find(c)];
        }
        auto round = std::make_unique<KXStageRoundData>();
        round->Height = 3;
        // Neither red nor sky is in the spawn list, so it adds no block of a colour that the
        // skills change.
        for (BlockType type : {BlockType::Green, BlockType::Yellow}) {
            auto spawn = std::make_unique<KXGenDataInfo>();
            spawn->BlockType = type;
            spawn->Rate = 1;
            round->GenList.push_back(std::move(spawn));
        }
        stage.StageRoundDataList.push_back(std::move(round));
    }
    // A failed assertion returns from this helper only; the calling test records the failure and
    // goes on.
    void Explain(std::uint32_t skill) {
        auto data = std::make_shared<KXPopup_IngameSkillExplain::SkillExplainData>();
        data->skillUid = skill;
        ASSERT_TRUE(PopupHelper::OpenPopup(std::move(data)));
    }
    // Also used after the window has closed: the hiding test still reads the demonstration through
    // it.
    KXPopup_IngameSkillExplain* Popup() const {
        return PopupHelper::GetPopup<KXPopup_IngameSkillExplain>(PopupKind::IngameSkillExplain);
    }
    // Block views the demonstration board shows.
    int ShownBlocks() const {
        const engine::Node* blocks = Popup()->m_uiSkillExplainSystem->GetBlockNormalDepthParent();
        int shown = 0;
        for (std::size_t i = 0; i < blocks->GetChildCount(); ++i) {
            // Asks for the whole hierarchy, so a block below a switched-off parent counts as not
            // shown even if its own flag is on.
            shown += blocks->GetChild(i)->IsActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }
    int ActiveDemoEffects() const {
        const engine::Node* parent = Popup()->m_uiSkillExplainSystem->GetUEffectParent();
        int active = 0;
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i) {
            const engine::Node* child = parent->GetChild(i);
            // Reads the effect's own flag, unlike ShownBlocks, so a hidden window above is not
            // enough to bring the count to zero. Children without a KXUIEffect are passed over.
            active += child->GetComponent<KXUIEffect>() != nullptr && child->IsActiveSelf() ? 1 : 0;
        }
        return active;
    }
    // Counts in the runner's board model, so the result does not depend on which views are active.
    int BuildingsOnTheDemoBoard() {
        const BoardModel& board = Popup()->Runner()->Board();
        int buildings = 0;
        for (std::int32_t i = 0; i < board.GetCellCount(); ++i) {
            buildings += board.GetCellByIndex(i)->GimmickType == GimmickType::G_VezidErere ? 1 : 0;
        }
        return buildings;
    }

    test::StageTableFixture tables;
    engine::Node* cache = nullptr;
};

TEST_F(SkillExplainPopupTest, ShowsTheSkillAndPlaysItOnItsDemonstrationBoard) {
    Explain(kRedSkill);
    EXPECT_EQ(LabelText(Find(Popup(), "Window/SkillName")), "Red to chips");
    EXPECT_EQ(LabelText(Find(Popup(), "Window/SkillExplain")), "Every red block becomes a level 1 building.");
    EXPECT_FALSE(Find(Popup(), "Window/SkillIconGrid")->IsActiveSelf());
    EXPECT_EQ(Popup()->Runner()->GetStageUID(), kRedStage);
    EXPECT_EQ(ShownBlocks(), 9);
    // Read before any Step, to show that the board starts without buildings and the later 3 come
    // from the skill.
    EXPECT_EQ(BuildingsOnTheDemoBoard(), 0);
    Step(12);
    EXPECT_EQ(BuildingsOnTheDemoBoard(), 3) << "the three reds became buildings";
    EXPECT_EQ(Popup()->SoundSystem()->GetNode().GetName(), KXPopup_IngameSkillExplain::kSoundNodeName);
}

TEST_F(SkillExplainPopupTest, HidingClearsTheDemonstrationAndTheNextShowLoadsTheOtherSkillsStage) {
    Explain(kRedSkill);
    Step(12);
    // An effect of the demonstration plays under the demonstration's own effect parent.
    Popup()->EffectManager()->PlayBlockMakeSpecialBlock({0, 0, 0});
    ASSERT_EQ(ActiveDemoEffects(), 1);
    Tap(Find(Popup(), "Window/Buttons/Close"));
    Step(10);
    ASSERT_FALSE(Shown(PopupKind::IngameSkillExplain));
    EXPECT_EQ(ActiveDemoEffects(), 0);
    EXPECT_EQ(ShownBlocks(), 0);
    // ShownBlocks would also be 0 under a merely hidden parent; the pool's count shows that the
    // blocks were really handed back.
    EXPECT_EQ(Popup()->m_uiSkillExplainSystem->GetRenderManager()->BlockPool().GetActiveCount(), 0);

    Explain(kSkySkill);
    EXPECT_EQ(Popup()->Runner()->GetStageUID(), kSkyStage);
    EXPECT_EQ(ShownBlocks(), 9);
    Step(12);
    EXPECT_EQ(BuildingsOnTheDemoBoard(), 3) << "the three sky blocks became buildings";
}

TEST_F(SkillExplainPopupTest, AnUnknownSkillShowsAnEmptyWindowWithoutADemonstration) {
    Explain(999);
    ASSERT_TRUE(Shown(PopupKind::IngameSkillExplain));
    EXPECT_EQ(LabelText(Find(Popup(), "Window/SkillName")), "");
    EXPECT_EQ(ShownBlocks(), 0);
    Step(12);
    // The runner itself exists without a stage; only its machine is missing, so callers must test
    // Machine() before using it.
    EXPECT_EQ(Popup()->Runner()->Machine(), nullptr) << "nothing was loaded, so nothing runs";
}

TEST_F(SkillExplainPopupTest, TheSelectItemsExplainButtonOpensTheExplanationAboveTheChoice) {
    auto choice = std::make_shared<KXPopup_SkillSelect::SkillSelectData>();
    choice->candidateSkillUids = {kSkySkill};
    ASSERT_TRUE(PopupHelper::OpenPopup(choice));
    // Lets the candidate's icon finish its flight, as the item stays hidden until then.
    Step(8);
    KXUISelectSkillObject* item =
        PopupHelper::GetPopup<KXPopup_SkillSelect>(PopupKind::SkillSelect)->FindSkillObject(kSkySkill);
    Tap(item->GetNode().Find("Explain"));
    ASSERT_TRUE(Shown(PopupKind::IngameSkillExplain));
    EXPECT_EQ(Popup()->GetData()->skillUid, kSkySkill);
    EXPECT_TRUE(Shown(PopupKind::SkillSelect));
}

}  // namespace
}  // namespace kx::testing
