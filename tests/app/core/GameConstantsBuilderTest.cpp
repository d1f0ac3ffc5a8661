/*
 * Hand-made tables are published through SingletonHelper, the builder reads them, and the tests
 * compare the ids, levels and lists it writes into the static fields of GameConstants. Both the
 * published pointers and those fields outlive a test, so the fixture resets the fields before
 * filling the tables and again at the end, when it also withdraws the pointers. The last tests
 * need no tables and call static helpers directly.
 */
#include "app/core/GameConstantsBuilder.h"

#include <gtest/gtest.h>

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/TagDataLoader.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"
#include "tables/records/SkillRecords.h"

namespace kx {
namespace {

using G = GameConstants;

// The builder reads the published categories, not files.
class NoFiles : public ITableFileSource {
public:
    // Every read reports a missing file, so a build that succeeds with this source cannot have
    // taken its data from one.
    std::optional<std::vector<uint8_t>> Read(const std::string&) override { return std::nullopt; }
};

// Published tables: normal levels 1, 5 (random mode) and 3; an in-app shop with two once-only items and
// a bundle; a building shop whose second item grants no building; gold, two buildings and two
// consumables (skills 501 and 502); skills 501, 503 (selectable) and 504 (touch skill).
class GameConstantsBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The derived fields are static and may still hold values from an earlier test in the same
        // process.
        ResetDerived();
        auto list = std::make_unique<KXFieldListData>();
        // The rows are out of level order on purpose: the last row is level 3 while the highest is
        // 5, which separates "last row" from "maximum".
        for (auto [level, random] : {std::pair{1, false}, std::pair{5, true}, std::pair{3, true}}) {
            auto row = std::make_unique<KXFieldData>();
            row->Level = level;
            row->UseRandomMode = random;
            list->FieldList.push_back(std::move(row));
        }
        fields.Datas.push_back(std::move(list));

        // Item 13 is both once-only and a bundle, so it shows which role wins: it becomes the
        // once-only id and stays out of the bundle list, leaving 12 there.
        AddShop(10, ShopType::InApp,
                {{11, ItemBuyType::Once, InAppShopType::Simple, 0},
                 {12, ItemBuyType::Continue, InAppShopType::Bundle, 0},
                 {13, ItemBuyType::Once, InAppShopType::Bundle, 0},
                 {14, ItemBuyType::Continue, InAppShopType::Simple, 0}});
        // The last number is the reward id. 300 matches the drop inserted below, while 301 matches
        // none.
        AddShop(20, ShopType::Building,
                {{21, ItemBuyType::Continue, InAppShopType::Simple, 300},
                 {22, ItemBuyType::Continue, InAppShopType::Simple, 301}});

        auto drop = std::make_unique<KXRewardDropAssign>();
        auto group = std::make_unique<KXRewardDropAssignItemGroup>();
        auto granted = std::make_unique<KXRewardDropAssignItem>();
        // The drop leads through its group to item 401, which is how shop item 21 resolves to a
        // building.
        granted->ItemRefUID = 401;
        group->Datas.push_back(std::move(granted));
        drop->Datas.push_back(std::move(group));
        drops.Datas.Insert(300, std::move(drop));

        AddItem(std::make_unique<KXItemData_Gold>(), 400);
        AddBuilding(401, BuildingGradeType::Building_001);
        AddBuilding(402, BuildingGradeType::Building_020);
        AddConsume(403, 501);
        // No skill 502 is added below, yet it is still expected among the consumable skills, since
        // that list follows the items and not the skill table.
        AddConsume(404, 502);

        // 501 belongs to consumable 403 and 504 blocks touch, so 503 is the only skill expected to
        // be selectable.
        AddSkill(501, SkillApplyType::Immediate);
        AddSkill(503, SkillApplyType::Immediate);
        AddSkill(504, SkillApplyType::BlockTouchAll);

        auto best = std::make_unique<KXAchievementData>();
        best->UID = 601;
        best->AchievementType = AchievementType::BuildingHighLevel;
        achievements.Datas.Insert(601, std::move(best));
        Publish();
    }
    // The singletons receive the addresses of fixture members, so they must be withdrawn before
    // the fixture is destroyed. This is separate from SetUp so that a test can put back a category
    // it has removed.
    void Publish() {
        SingletonHelper<KXFieldCategory>::SetInstance(&fields);
        SingletonHelper<KXShopCategory>::SetInstance(&shops);
        SingletonHelper<KXItemCategory>::SetInstance(&items);
        SingletonHelper<KXSkillCategory>::SetInstance(&skills);
        SingletonHelper<KXAchievementCategory>::SetInstance(&achievements);
        SingletonHelper<KXRewardDropCategory>::SetInstance(&drops);
    }
    // This runs before the members are destroyed, so no singleton is left pointing at a dead
    // table.
    void TearDown() override {
        SingletonHelper<KXFieldCategory>::SetInstance(nullptr);
        SingletonHelper<KXShopCategory>::SetInstance(nullptr);
        SingletonHelper<KXItemCategory>::SetInstance(nullptr);
        SingletonHelper<KXSkillCategory>::SetInstance(nullptr);
        SingletonHelper<KXAchievementCategory>::SetInstance(nullptr);
        SingletonHelper<KXRewardDropCategory>::SetInstance(nullptr);
        ResetDerived();
    }

    static void ResetDerived() {
        G::OnceItemShopUID = 0;
        G::OnceItemUID = 0;
        G::BundleItemUIDs.clear();
        G::BuildingShopItemUIDs.clear();
        G::BuildingShopRewardItemUIDs.clear();
        G::ConsumeItemUIDs.clear();
        G::ConsumeSkillUIDs.clear();
        G::SelectableSkillUIDs.clear();
        // The tables hold a gold item but nothing that sets the other two, so after a build gold
        // is expected to be 400 and the others still 25089.
        G::GoldItemUID = G::MaterialItemUID = G::FreeBuildingItemUID = 25089;
        G::FirstBuildingItemUID = G::TopBuildingItemUID = 0;
        G::FirstBuildingLevel = G::TopBuildingLevel = G::LastNormalFieldLevel = 0;
        G::RandomModeLevels.clear();
        G::BestBuildingAchievementUID = 0;
    }

    // rewardId is the key looked up in the drop table; the in-app rows use 0.
    struct ShopItem {
        uint32_t uid;
        ItemBuyType buyType;
        InAppShopType inAppType;
        uint32_t rewardId;
    };
    void AddShop(uint32_t uid, ShopType type, const std::vector<ShopItem>& rows) {
        auto shop = std::make_unique<KXShopData>();
        shop->UID = uid;
        shop->ShopType = type;
        for (const ShopItem& row : rows) {
            auto item = std::make_unique<KXShopItemData>();
            item->UID = row.uid;
            item->ItemBuyType = row.buyType;
            item->InAppShopType = row.inAppType;
            item->RewardID = row.rewardId;
            shop->ShopItemDatas.push_back(std::move(item));
        }
        shops.Datas.Insert(uid, std::move(shop));
    }
    // The parameter is a base pointer, so one helper stores gold, buildings and consumables alike.
    // Fields of a derived type must be set before the call, because ownership passes to the table.
    void AddItem(std::unique_ptr<KXItemData> item, uint32_t uid) {
        item->UID = uid;
        items.Datas.Insert(uid, std::move(item));
    }
    void AddBuilding(uint32_t uid, BuildingGradeType grade) {
        auto item = std::make_unique<KXItemData_Building>();
        item->BuildingGradeType = grade;
        AddItem(std::move(item), uid);
    }
    void AddConsume(uint32_t uid, uint32_t skill) {
        auto item = std::make_unique<KXItemData_Consume>();
        item->SkillRefUID = skill;
        AddItem(std::move(item), uid);
    }
    void AddSkill(uint32_t uid, SkillApplyType applyType) {
        auto skill = std::make_unique<KXSkillData>();
        skill->UID = uid;
        skill->ApplyType = applyType;
        skills.Datas.Insert(uid, std::move(skill));
    }

    // The loader and its source can end with this call because the tests read the results from
    // static fields. A failure is reported here with the builder's message, and the returned value
    // lets the caller stop.
    bool Build() {
        NoFiles files;
        TagDataLoader loader(files);
        std::string error;
        bool built = GameConstantsBuilder().Build(loader, &error);
        EXPECT_TRUE(built) << error;
        return built;
    }

    KXFieldCategory fields;
    KXShopCategory shops;
    KXItemCategory items;
    KXSkillCategory skills;
    KXAchievementCategory achievements;
    KXRewardDropCategory drops;
};

// The expected values follow the tables filled in SetUp, and a list keeps the order of the rows it
// came from.
TEST_F(GameConstantsBuilderTest, DerivesIdsAndListsInTableOrder) {
    ASSERT_TRUE(Build());
    EXPECT_EQ(G::LastNormalFieldLevel, 3);  // the last row, not the highest level
    EXPECT_EQ(G::RandomModeLevels, (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(G::OnceItemShopUID, 10u);
    EXPECT_EQ(G::OnceItemUID, 13u);  // the later once-only item wins and is no bundle
    EXPECT_EQ(G::BundleItemUIDs, (std::vector<uint32_t>{12}));
    EXPECT_EQ(G::BuildingShopItemUIDs, (std::vector<uint32_t>{21, 22}));
    // This list runs parallel to the one above. Item 21 goes through drop 300 to building 401;
    // item 22 has no drop 301, so a 0 holds its place and the indexes still match.
    EXPECT_EQ(G::BuildingShopRewardItemUIDs, (std::vector<uint32_t>{401, 0}));
    EXPECT_EQ(G::GoldItemUID, 400u);
    EXPECT_EQ(G::MaterialItemUID, 25089u);
    EXPECT_EQ(G::FreeBuildingItemUID, 25089u);
    EXPECT_EQ(G::FirstBuildingItemUID, 401u);
    EXPECT_EQ(G::FirstBuildingLevel, 1);
    EXPECT_EQ(G::TopBuildingItemUID, 402u);
    // The level comes from the grade: Building_001 gives 1 and Building_020 gives 20.
    EXPECT_EQ(G::TopBuildingLevel, 20);
    EXPECT_EQ(G::ConsumeItemUIDs, (std::vector<uint32_t>{403, 404}));
    // Also parallel to the item list: consumable 403 carries skill 501 and 404 carries 502.
    EXPECT_EQ(G::ConsumeSkillUIDs, (std::vector<uint32_t>{501, 502}));
    EXPECT_EQ(G::SelectableSkillUIDs, (std::vector<uint32_t>{503}));
    EXPECT_EQ(G::BestBuildingAchievementUID, 601u);
}

// Nothing is reset between the two builds, so a builder that only appended would double each list,
// giving 4 building shop items in place of 2.
TEST_F(GameConstantsBuilderTest, RunningTwiceGivesTheSameLists) {
    ASSERT_TRUE(Build());
    ASSERT_TRUE(Build());
    EXPECT_EQ(G::RandomModeLevels.size(), 2u);
    EXPECT_EQ(G::BundleItemUIDs.size(), 1u);
    EXPECT_EQ(G::BuildingShopItemUIDs.size(), 2u);
    EXPECT_EQ(G::BuildingShopRewardItemUIDs.size(), 2u);
    EXPECT_EQ(G::ConsumeItemUIDs.size(), 2u);
    EXPECT_EQ(G::ConsumeSkillUIDs.size(), 2u);
    EXPECT_EQ(G::SelectableSkillUIDs.size(), 1u);
}

// One category is withdrawn per round while the others stay published, so each failure is down to
// that one. The reward-drop category is not among those tested.
TEST_F(GameConstantsBuilderTest, EachOfTheFiveCategoriesIsRequired) {
    using Clear = void (*)();
    for (Clear clear :
         std::initializer_list<Clear>{[] { SingletonHelper<KXFieldCategory>::SetInstance(nullptr); },
                                      [] { SingletonHelper<KXShopCategory>::SetInstance(nullptr); },
                                      [] { SingletonHelper<KXItemCategory>::SetInstance(nullptr); },
                                      [] { SingletonHelper<KXSkillCategory>::SetInstance(nullptr); },
                                      [] { SingletonHelper<KXAchievementCategory>::SetInstance(nullptr); }}) {
        // Puts back the category removed in the previous round.
        Publish();
        clear();
        NoFiles files;
        TagDataLoader loader(files);
        std::string error;
        EXPECT_FALSE(GameConstantsBuilder().Build(loader, &error));
        EXPECT_NE(error.find("must all be loaded"), std::string::npos) << error;
    }
}

TEST(GameConstantsTest, BuildingLevelOfAGrade) {
    struct Case {
        int32_t grade;
        int32_t level;
    };
    // Grades count from 0 and levels from 1, so grade 0 is level 1 and grade 19 is level 20. Just
    // past either end, at 20 and -1, the result is 0, which is not a level.
    for (const Case& c : {Case{0, 1}, Case{19, 20}, Case{20, 0}, Case{-1, 0}}) {
        EXPECT_EQ(GameConstantsBuilder::GetBuildingLevel(c.grade), c.level) << c.grade;
    }
}

TEST(GameConstantsTest, StoreUrlEscapesThePackageIdAndIgnoresTheAppId) {
    EXPECT_EQ(GameConstants::GetStoreUrl("123", "com.kx.puzzle"),
              "https://play.google.com/store/apps/details?id=com.kx.puzzle");
    // The space becomes %20 and the ampersand %26; left as it is, the ampersand would end the id
    // and start another query parameter. The empty app id makes no difference to the address.
    EXPECT_EQ(GameConstants::GetStoreUrl("", "a b&c"),
              "https://play.google.com/store/apps/details?id=a%20b%26c");
}

}  // namespace
}  // namespace kx
