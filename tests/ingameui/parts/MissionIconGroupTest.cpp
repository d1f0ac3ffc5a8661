/*
 * Checks the row of mission icons: which template and picture a mission gets, what its count
 * shows, and how icons are reused between rounds. The helpers build missions of the different
 * kinds, Initialize turns a list of them into active icons in the same order, and
 * IncMissionIconObjectCount then counts progress by position in that list. Icons of earlier rounds
 * stay under the grid, hidden, so the tests tell active icons from created ones. Missions must be
 * set before progress is counted, since a position without an active icon is ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardview/views/KXUIBlockObject.h"
#include "engine/Node.h"
#include "engine/ui/UISprite.h"
#include "ingameui/main/KXUIMissionIconGroup.h"
#include "ingameui/parts/KXUIIngameMissionIconObject.h"
#include "ingameui/parts/MissionIconObjectFactory.h"
#include "tests/ingameui/parts/MainScreenPartsFixture.h"

namespace kx::testing {
namespace {

// A mission for blocks of one colour. The level argument stays at VezidErereBlock0, which here
// means no merge level, because the block type names the goal. The progress is set separately, as
// Setup takes only the target.
MissionEntry Colour(BlockType type, int target, int current = 0) {
    MissionEntry mission;
    mission.Setup(target, VezidErereBlockType::VezidErereBlock0, type, GimmickType::Normal, PropType::None);
    mission.CurrentCount = current;
    return mission;
}

// A merge mission given by its level alone, with no block type: Merge(5, 2) asks for two blocks of
// level 5.
MissionEntry Merge(int level, int target) {
    MissionEntry mission;
    mission.Setup(target, static_cast<VezidErereBlockType>(level), BlockType::None, GimmickType::Normal,
                  PropType::None);
    return mission;
}

// A merge mission as the stage tables write it: the match-merge block kind of its level and the level.
MissionEntry MergeAsTheTablesWriteIt(int level, int target) {
    MissionEntry mission;
    mission.Setup(target, static_cast<VezidErereBlockType>(level),
                  static_cast<BlockType>(static_cast<int>(BlockType::MatchMerge0) + level),
                  GimmickType::Normal, PropType::None);
    return mission;
}

// Serves both gimmicks and props: a prop mission passes GimmickType::Normal with its prop, a
// gimmick mission passes PropType::None.
MissionEntry Gimmick(GimmickType gimmick, PropType prop, int target) {
    MissionEntry mission;
    mission.Setup(target, VezidErereBlockType::VezidErereBlock0, BlockType::None, gimmick, prop);
    return mission;
}

class MissionIconGroupTest : public MainScreenPartsFixture {
protected:
    void SetUp() override {
        MainScreenPartsFixture::SetUp();
        engine::Node* node = engine::Node::Create("Missions");
        group = node->AddComponent<KXUIMissionIconGroup>();
        group->m_Grid = node->CreateChild("Grid");
    }
    // What each active icon shows: its name, the count label (empty while hidden) and the check mark.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int i = 0; i < group->GetActiveMissionIconObjectCount(); ++i) {
            const KXUIIngameMissionIconObject* icon = group->GetMissionIconObject(i);
            const bool labelShown = icon->m_CurrCountLabel->GetNode().IsActiveSelf();
            // An entry reads like "000:7" for the first icon with 7 missing, or "002:+check" for
            // the third one when it is done. The number in the name is the icon's position in the
            // current round.
            shown.push_back(icon->GetNode().GetName() + ":" +
                            (labelShown ? icon->m_CurrCountLabel->GetText() : "") +
                            (icon->m_CheckSprite->IsEnabled() ? "+check" : ""));
        }
        return shown;
    }

    KXUIMissionIconGroup* group = nullptr;
};

TEST_F(MissionIconGroupTest, TemplatesAreNamedByKindAndNoneExistsPastTheLastKind) {
    struct Case {
        MissionIconKind kind;
        const char* path;
    };
    for (const Case& c :
         {Case{MissionIconKind::Red, "Prefab/UI/Ingame/Mission/MissionIcon_Red"},
          Case{MissionIconKind::Sky, "Prefab/UI/Ingame/Mission/MissionIcon_Sky"},
          Case{MissionIconKind::MergeBlock01, "Prefab/UI/Ingame/Mission/MissionIcon_MergeBlock01"},
          Case{MissionIconKind::MergeBlock20, "Prefab/UI/Ingame/Mission/MissionIcon_MergeBlock20"},
          Case{MissionIconKind::Brick, "Prefab/UI/Ingame/Mission/MissionIcon_Brick"},
          Case{MissionIconKind::Bubble, "Prefab/UI/Ingame/Mission/MissionIcon_Bubble"}}) {
        EXPECT_EQ(MissionIconObjectFactory::TemplatePath(c.kind), c.path);
        KXUIIngameMissionIconObject* icon = MissionIconObjectFactory::Create(c.kind);
        ASSERT_NE(icon, nullptr) << c.path;
        EXPECT_EQ(icon->GetMissionIconType(), c.kind);
    }
    // The value 27 lies past the last kind, and the factory must answer null rather than build an
    // icon.
    EXPECT_EQ(MissionIconObjectFactory::Create(static_cast<MissionIconKind>(27)), nullptr);
}

TEST_F(MissionIconGroupTest, EachIconShowsThePictureOfTheBlockItsMissionAsksFor) {
    struct Case {
        const char* name;
        MissionEntry mission;
        const char* picture;
    };
    for (const Case& c :
         {Case{"colour", Colour(BlockType::Purple, 3), "item_Purple_1"},
          Case{"merge level", Merge(5, 2), "G_VezidErere05"},
          Case{"merge as the tables write it", MergeAsTheTablesWriteIt(3, 2), "G_VezidErere03"},
          Case{"brick", Gimmick(GimmickType::G_Brick, PropType::None, 4), "G_Brick01"},
          Case{"bubble", Gimmick(GimmickType::Normal, PropType::Bubble, 4), "G_Bubble01"}}) {
        // One mission per round on the same group, so the icon to look at is always at position 0.
        const std::vector<MissionEntry> missions = {c.mission};
        ASSERT_TRUE(group->Initialize(&missions)) << c.name;
        const engine::Node* objects = group->GetMissionIconObject(0)->GetNode().Find("Objects");
        ASSERT_NE(objects, nullptr);
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < objects->GetChildCount(); ++i) {
            // Children that are not block objects, or are inactive, are passed over. Comparing the
            // whole list then proves that the icon shows exactly one picture.
            const auto* object = objects->GetChild(i)->GetComponent<KXUIBlockObject>();
            if (object != nullptr && object->IsActive() && object->m_MainIconSprite) {
                shown.push_back(object->m_MainIconSprite->spriteName);
            }
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.picture}) << c.name;
    }
}

TEST_F(MissionIconGroupTest, IconsShowWhatIsMissingAndACheckOnceNothingIs) {
    // The first has 10 - 3 = 7 missing and the second 2. The third stands at 6 of 4, two over its
    // target.
    const std::vector<MissionEntry> missions = {Colour(BlockType::Red, 10, 3), Merge(5, 2),
                                                Colour(BlockType::Green, 4, 6)};
    ASSERT_TRUE(group->Initialize(&missions));
    // Above its target a mission counts as done: no negative number, a check mark.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"000:7", "001:2", "002:+check"}));

    for (int i = 0; i < 6; ++i) {
        group->IncMissionIconObjectCount(0);
    }
    EXPECT_EQ(Shown()[0], "000:1");
    // The first call takes the last missing one and brings the check mark, the second goes past
    // the target and must change nothing. Positions 7 and -1 have no icon and are ignored.
    group->IncMissionIconObjectCount(0);
    group->IncMissionIconObjectCount(0);
    group->IncMissionIconObjectCount(7);
    group->IncMissionIconObjectCount(-1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"000:+check", "001:2", "002:+check"}));
    EXPECT_EQ(group->GetRemaining(0), 0) << "a count never passes its target";
}

TEST_F(MissionIconGroupTest, ANewRoundReusesIconsOfTheSameKindAndMakesOnlyTheMissingOnes) {
    const std::vector<MissionEntry> first = {Colour(BlockType::Red, 5), Merge(5, 2)};
    ASSERT_TRUE(group->Initialize(&first));
    const KXUIIngameMissionIconObject* red = group->GetMissionIconObject(0);
    // The same list again needs no new icon, so the count stays at 2 and the red icon is the same
    // object.
    ASSERT_TRUE(group->Initialize(&first));
    EXPECT_EQ(group->GetCreatedIconCount(), 2);
    EXPECT_EQ(group->GetMissionIconObject(0), red);

    // The order is swapped and a second red one added. The merge icon and the first red icon are
    // reused, which leaves one to create, 2 + 1 = 3, and the names follow the new positions.
    const std::vector<MissionEntry> second = {Merge(5, 1), Colour(BlockType::Red, 3),
                                              Colour(BlockType::Red, 4)};
    ASSERT_TRUE(group->Initialize(&second));
    EXPECT_EQ(group->GetCreatedIconCount(), 3) << "exactly one more red icon";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"000:1", "001:3", "002:4"}));

    const std::vector<MissionEntry> single = {Colour(BlockType::Sky, 1)};
    ASSERT_TRUE(group->Initialize(&single));
    int shown = 0;
    // Counts what is visible under the grid itself, since the icons of earlier rounds are still
    // children there.
    for (std::size_t i = 0; i < group->m_Grid->GetChildCount(); ++i) {
        shown += group->m_Grid->GetChild(i)->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1) << "icons of the earlier round are hidden";
    EXPECT_FALSE(group->Initialize(nullptr));
}

TEST_F(MissionIconGroupTest, QueriesOutsideTheActiveIconsAnswerZero) {
    const std::vector<MissionEntry> missions = {Colour(BlockType::Red, 5)};
    ASSERT_TRUE(group->Initialize(&missions));
    // With one active icon, 1 is the first position past the end, and -1 and 4 lie further out.
    for (int index : {-1, 1, 4}) {
        EXPECT_EQ(group->GetMissionIconObject(index), nullptr);
        EXPECT_EQ(group->GetMissionIconObjectWorldPos(index), engine::Vec3{});
        EXPECT_EQ(group->GetMissionIconObjectSize(index).x, 0);
        // The answer is -1 here and not 0, because 0 already means a finished mission.
        EXPECT_EQ(group->GetRemaining(index), -1);
    }
    EXPECT_GT(group->GetMissionIconObjectSize(0).x, 0);
    group->DeactiveAll();
    EXPECT_EQ(group->GetActiveMissionIconObjectCount(), 0);
}

}  // namespace
}  // namespace kx::testing
