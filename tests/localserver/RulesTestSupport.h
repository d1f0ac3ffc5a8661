/*
 * Builds the small economy that rule tests run against and catches the server's replies.
 * RulesFixture fills its own item, field, daily and drop tables, adds to the base fixture's
 * tables, and publishes them through global constants and singleton pointers; its destructor
 * undoes both. A test normally calls StartAccount first, may then arrange lands with SetLands, and
 * moves time with Advance. Reply turns a server callback into a typed response that can be read
 * after the request. Since the constants and singletons are global, two such fixtures must not be
 * alive at once.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/packets/ServerPacket.h"
#include "localserver/server/ITutorialRunState.h"
#include "localserver/server/LandRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "tables/records/EventRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tests/localserver/ServerTestSupport.h"

namespace kx::test {

// Item ids of the economy tables below.
constexpr uint32_t kBuilding001 = 5001;  // building of grade g has id 5001 + g
// Each of these three ids appears twice in the constructor, as the row added to the item table and
// as the matching GameConstants value; the two must agree. The material item is also what drop 300
// pays.
constexpr uint32_t kGoldItem = 9001;
constexpr uint32_t kMaterialItem = 9002;
constexpr uint32_t kFreeBuildingItem = 9003;
constexpr uint32_t kRune1 = 8001;  // 8001 .. 8004 are consumables; only the first three are runes

// Grades start at 0, so grade 0 is 5001 and grade 19, the top building, is 5020. The fixture has
// no rows for grades outside 0 to 19.
inline uint32_t BuildingOfGrade(int32_t grade) {
    return kBuilding001 + static_cast<uint32_t>(grade);
}

// The server's tables plus 20 buildings (1 gold a second, 600 s storage), consumables, normal stages
// 1 to 10 (3 and 7 for the random mode), 7 daily rewards, land prices and reward drops.
class RulesFixture : public ServerFixture {
protected:
    // The constants are copied in the initializer list because the constructor body overwrites
    // them.
    RulesFixture() : saved(SaveConstants()) {
        for (int32_t grade = 0; grade < 20; ++grade) {
            auto building = std::make_unique<KXItemData_Building>();
            building->UID = BuildingOfGrade(grade);
            building->BuildingGradeType = static_cast<BuildingGradeType>(grade);
            building->IncGoldAmountPerSec = 1.0f;
            building->MaxGoldGetTimeSec = 600.0f;
            // The list holds a plain pointer to a building that the table owns. It has to be taken
            // before the next line moves the building away, after which the local pointer is null.
            items.BuildingItemList.push_back(building.get());
            items.Datas.Insert(BuildingOfGrade(grade), std::move(building));
        }
        for (uint32_t id : {8001u, 8002u, 8003u, 8004u}) {
            auto consume = std::make_unique<KXItemData_Consume>();
            consume->UID = id;
            items.Datas.Insert(id, std::move(consume));
        }
        AddItem(std::make_unique<KXItemData_Gold>(), kGoldItem);
        AddItem(std::make_unique<KXItemData_Material>(), kMaterialItem);
        AddItem(std::make_unique<KXItemData_UpgradeFreeMakeBuilding>(), kFreeBuildingItem);

        auto normal = std::make_unique<KXFieldListData>();
        for (int32_t level = 1; level <= 10; ++level) {
            auto row = std::make_unique<KXFieldData>();
            row->Level = level;
            // These two levels must match GameConstants::RandomModeLevels set below, as the row
            // count must match LastNormalFieldLevel.
            row->UseRandomMode = level == 3 || level == 7;
            normal->FieldList.push_back(std::move(row));
        }
        fields.Datas.push_back(std::move(normal));
        for (uint32_t day = 0; day < 7; ++day) {
            auto row = std::make_unique<KXDailyRewardData>();
            // All seven days share drop 300, so a plain daily reward is the same amount whatever
            // the index.
            row->RewardID = 300;
            daily.RewardList.push_back(std::move(row));
        }
        for (int32_t price :
             {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}) {
            auto row = std::make_unique<KXLandBuyPriceData>();
            row->PriceAmount = price;
            tables.contents.LandBuyPriceDataList.push_back(std::move(row));
        }
        tables.contents.InitMakeLandCount = 1;
        tables.contents.BuildingGetGoldIntervalTimeSec = 10;
        tables.contents.IngameClearBuildingRewardList = {5, 10, 15, 20, 25};

        // The three building-shop items sell buildings of grades 0, 1 and 2 (drops 401 .. 403).
        for (uint32_t i = 0; i < 3; ++i) {
            // Shop 900 comes from the base fixture and needs at least three items; neither the
            // lookup nor the index is checked here.
            KXShopItemData* item = tables.shops.Datas.Find(900)->ShopItemDatas[i].get();
            item->RewardID = 401 + i;
            item->BuyPriceAmount = 100;
            item->BuyPricesRiseAmount = 20;
            // The entry reads item, rate 1, count from 1 to 2, so a test must not count on exactly
            // one building per purchase.
            AddDrop(401 + i, {{BuildingOfGrade(static_cast<int32_t>(i)), 1, 1, 2}});
        }
        // Equal minimum and maximum fix the amount, which lets tests expect exactly 7 material.
        AddDrop(300, {{kMaterialItem, 1, 7, 7}});

        GameConstants::FirstBuildingItemUID = kBuilding001;
        GameConstants::TopBuildingItemUID = BuildingOfGrade(19);
        GameConstants::ConsumeItemUIDs = {8001, 8002, 8003, 8004};
        GameConstants::GoldItemUID = kGoldItem;
        GameConstants::MaterialItemUID = kMaterialItem;
        GameConstants::FreeBuildingItemUID = kFreeBuildingItem;
        // Listed in step with the next list: the same position names a shop item and the building
        // it sells.
        GameConstants::BuildingShopItemUIDs = {901, 902, 903};
        GameConstants::BuildingShopRewardItemUIDs = {BuildingOfGrade(0), BuildingOfGrade(1),
                                                     BuildingOfGrade(2)};
        GameConstants::RandomModeLevels = {3, 7};
        GameConstants::LastNormalFieldLevel = 10;

        // The singletons get the addresses of this fixture's members and do not own them, which is
        // why the destructor has to clear them.
        SingletonHelper<KXItemCategory>::SetInstance(&items);
        SingletonHelper<KXFieldCategory>::SetInstance(&fields);
        SingletonHelper<KXDailyRewardCategory>::SetInstance(&daily);
        SingletonHelper<KXRewardDropCategory>::SetInstance(&drops);
    }
    // Runs before the member tables are destroyed, so no singleton is left pointing at a dead
    // table. The constants go back to the values found at construction, including changes a test
    // made to them, such as an emptied RandomModeLevels.
    ~RulesFixture() override {
        SingletonHelper<KXItemCategory>::SetInstance(nullptr);
        SingletonHelper<KXFieldCategory>::SetInstance(nullptr);
        SingletonHelper<KXDailyRewardCategory>::SetInstance(nullptr);
        SingletonHelper<KXRewardDropCategory>::SetInstance(nullptr);
        RestoreConstants(saved);
    }

    struct DropEntry {
        uint32_t item;
        float rate;
        int32_t minCount;
        int32_t maxCount;
    };
    // An Assign drop of one group per entry.
    void AddDrop(uint32_t uid, const std::vector<DropEntry>& groups) {
        auto drop = std::make_unique<KXRewardDropAssign>();
        drop->UID = uid;
        for (const DropEntry& entry : groups) {
            auto group = std::make_unique<KXRewardDropAssignItemGroup>();
            auto item = std::make_unique<KXRewardDropAssignItem>();
            item->ItemRefUID = entry.item;
            item->Rate = entry.rate;
            item->MinCount = entry.minCount;
            item->MaxCount = entry.maxCount;
            group->Datas.push_back(std::move(item));
            drop->Datas.push_back(std::move(group));
        }
        drops.Datas.Insert(uid, std::move(drop));
    }

    // A logged-in new account: land 1 owned, land 2 open.
    void StartAccount() {
        // The login is sent from the creation's callback, so it cannot run before the account has
        // been created.
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
        save().Tick();
        // Drops the events of creation and login, so a test can compare the full list of names
        // with just what its own requests sent.
        events.Clear();
    }
    // Owns the lands of the first n list indexes and puts buildings of the given grades on them in order
    // (-1 = none), in the save and in the player state.
    void SetLands(const std::vector<int32_t>& grades) {
        // Walks the whole land list, not just the given grades, so a later call with fewer grades
        // takes lands away again. For {0, -1, 3} the first land gets building 5001, the second is
        // owned but empty, the third gets 5004, and the rest are unowned. Grades beyond the list's
        // length are ignored.
        for (size_t i = 0; i < savedUser().LandDataList.size(); ++i) {
            KXLocalLandData& land = savedUser().LandDataList[i];
            land.LandOwnType = static_cast<int32_t>(i < grades.size() ? LandOwnType::Own : LandOwnType::None);
            land.BuildingID = i < grades.size() && grades[i] >= 0 ? BuildingOfGrade(grades[i]) : 0;
            // Gold production starts at the moment of the call on all lands, so a following
            // Advance gives the exact producing time.
            land.StartMakeGoldTimeSec = TimeHelper::GetLocalNowSeconds();
            // Looked up by list index and used without a null check: the player state needs a
            // record for each land of the save, in the same order. Writing both keeps the two
            // views equal.
            UserLandRecord* record = state().GetLandAt(static_cast<int32_t>(i));
            record->LandOwnType = static_cast<LandOwnType>(land.LandOwnType);
            record->BuildingID = land.BuildingID;
            record->StartMakeGoldTimeSec = land.StartMakeGoldTimeSec;
        }
    }
    // Takes a land id, unlike SetLands, which goes by list index. The id must exist, since the
    // result is dereferenced unchecked.
    KXLocalLandData& LandAt(int32_t id) { return *savedUser().FindLand(id); }
    void Advance(int64_t seconds) { clock.Advance(std::chrono::seconds(seconds)); }

    // The singletons point at these four tables while the fixture lives, so a row changed by a
    // test is seen by the server at once.
    KXItemCategory items;
    KXFieldCategory fields;
    KXDailyRewardCategory daily;
    KXRewardDropCategory drops;

private:
    // The order of the fields must follow the brace list in SaveConstants. Neighbours share a
    // type, so a swapped pair would still compile and restore the wrong constants.
    struct Constants {
        uint32_t first, top, gold, material, freeBuilding;
        std::vector<uint32_t> consumes, shopItems, shopBuildings;
        std::vector<int32_t> randomLevels;
        int32_t lastLevel;
    };
    // Static, because it runs while the fixture is still being built. The lists are copied, so
    // later changes to the globals do not reach the saved values.
    static Constants SaveConstants() {
        return {GameConstants::FirstBuildingItemUID, GameConstants::TopBuildingItemUID,
                GameConstants::GoldItemUID,          GameConstants::MaterialItemUID,
                GameConstants::FreeBuildingItemUID,  GameConstants::ConsumeItemUIDs,
                GameConstants::BuildingShopItemUIDs, GameConstants::BuildingShopRewardItemUIDs,
                GameConstants::RandomModeLevels,     GameConstants::LastNormalFieldLevel};
    }
    // Covers the ten constants the constructor sets. A new one set there has to be added here, in
    // Constants and in SaveConstants, or it leaks into later tests.
    static void RestoreConstants(const Constants& c) {
        GameConstants::FirstBuildingItemUID = c.first;
        GameConstants::TopBuildingItemUID = c.top;
        GameConstants::GoldItemUID = c.gold;
        GameConstants::MaterialItemUID = c.material;
        GameConstants::FreeBuildingItemUID = c.freeBuilding;
        GameConstants::ConsumeItemUIDs = c.consumes;
        GameConstants::BuildingShopItemUIDs = c.shopItems;
        GameConstants::BuildingShopRewardItemUIDs = c.shopBuildings;
        GameConstants::RandomModeLevels = c.randomLevels;
        GameConstants::LastNormalFieldLevel = c.lastLevel;
    }
    // Writes the same id into the row and uses it as the table key, so the two cannot differ.
    void AddItem(std::unique_ptr<KXItemData> item, uint32_t uid) {
        item->UID = uid;
        items.Datas.Insert(uid, std::move(item));
    }

    Constants saved;
};

// Makes the server see a running tutorial for its lifetime.
struct TutorialRunning : ITutorialRunState {
    TutorialRunning() { LandRules::SetTutorialRunState(this); }
    // Clears the state instead of bringing back an earlier one, so nested instances would end the
    // outer one's effect too early.
    ~TutorialRunning() override { LandRules::SetTutorialRunState(nullptr); }
    bool IsTutorialRunning() const override { return true; }
};

// What the callback received, typed as the kind's response.
template <class Response>
struct Reply {
    // Tells a callback that never ran from one that delivered a default-looking response.
    int calls = 0;
    Response response;
    // The callback keeps a pointer to this Reply, so the Reply must stay alive and in place until
    // the server has called back.
    ServerCallback Callback() {
        return [this](ServerPacket& packet) {
            ++calls;
            // Copies the packet, so the response stays readable after the callback. A packet of
            // another kind makes the reference cast throw std::bad_cast, with the call already
            // counted.
            response = dynamic_cast<Response&>(packet);
        };
    }
};

}  // namespace kx::test
