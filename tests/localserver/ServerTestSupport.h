/*
 * Builds the world that the server tests run in: small data tables, a save manager on a temporary
 * folder and a player state store. TableFixture owns its tables and publishes their addresses
 * through SingletonHelper; ServerFixture holds one as a member, so the tables are in place before
 * its constructor body sets up the environment, the save and the store, in that order. Nearly all
 * of this is process-wide, so only one fixture may live at a time, and the destructors undo the
 * setup for the next test.
 */
#pragma once

#include "app/core/GameConstants.h"
#include "engine/PlayerPrefs.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserTutorialProgress.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ShopRecords.h"
#include "tables/records/TutorialRecords.h"
#include "tests/localserver/SaveTestSupport.h"

namespace kx::test {

// Small tables: three building-shop items, two achievements, tutorials 101 (enters the field at 3),
// 102 (explain only) and 103 (buy land), a 5-row free-building upgrade list.
struct TableFixture {
    TableFixture() {
        // Five rows with limits 2 to 6 and prices 200 to 600, so a price tells which row was used.
        for (int32_t maxCount : {2, 3, 4, 5, 6}) {
            auto row = std::make_unique<KXFreeBuildingUpgradeData>();
            row->MaxCount = maxCount;
            row->PriceAmount = maxCount * 100;
            contents.FreeBuildingUpgradeDataList.push_back(std::move(row));
        }
        contents.InitGoldRewardCount = 500;
        contents.InitBuildingMakeCount = 2;
        contents.InitMakeLandCount = 3;
        contents.InitConsumeRewardCount = 4;
        contents.BuildingMakeIntervalTimeSec = 60;
        contents.BuildingBoostNextOpenTimeSec = 3600;

        auto shop = std::make_unique<KXShopData>();
        shop->UID = 900;
        shop->ShopType = ShopType::Building;
        for (uint32_t uid : {901u, 902u, 903u}) {
            auto item = std::make_unique<KXShopItemData>();
            item->UID = uid;
            shop->ShopItemDatas.push_back(std::move(item));
        }
        shops.Datas.Insert(900, std::move(shop));

        // Each achievement has a single step whose id is one higher: 700 has 701 and 710 has 711.
        for (uint32_t uid : {700u, 710u}) {
            auto achievement = std::make_unique<KXAchievementData>();
            achievement->UID = uid;
            auto step = std::make_unique<KXAchievementItemData>();
            step->UID = uid + 1;
            achievement->AchievementItemDatas.push_back(std::move(step));
            achievements.Datas.Insert(uid, std::move(achievement));
        }

        AddTutorial(101, TutorialStartConditionType::EnterField, 3);
        AddTutorial(102, TutorialStartConditionType::OnlyExplain, 0);
        AddTutorial(103, TutorialStartConditionType::BuyLand, 0);

        // These are addresses of members, so a TableFixture must not be copied or moved while in
        // use: the helpers would go on pointing at the first object.
        SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
        SingletonHelper<KXShopCategory>::SetInstance(&shops);
        SingletonHelper<KXAchievementCategory>::SetInstance(&achievements);
        SingletonHelper<KXTutorialCategory>::SetInstance(&tutorials);
        GameConstants::LastNormalFieldLevel = 50;
    }
    // Clears the pointers before the tables they lead to are destroyed.
    ~TableFixture() {
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
        SingletonHelper<KXShopCategory>::SetInstance(nullptr);
        SingletonHelper<KXAchievementCategory>::SetInstance(nullptr);
        SingletonHelper<KXTutorialCategory>::SetInstance(nullptr);
    }

    // Tutorials are appended to a plain list rather than inserted by id, so they stand in the
    // order of the calls.
    void AddTutorial(uint32_t uid, TutorialStartConditionType type, uint32_t value1) {
        auto row = std::make_unique<KXTutorialData>();
        row->UID = uid;
        row->StartConditionData = std::make_unique<KXTutorialStartConditionData>();
        row->StartConditionData->TutorialStartConditionType = type;
        row->StartConditionData->Value1 = value1;
        tutorials.Datas.push_back(std::move(row));
    }

    KXContentsCommonCategory contents;
    KXShopCategory shops;
    KXAchievementCategory achievements;
    KXTutorialCategory tutorials;
};

// The process-wide save manager over a fresh folder, the player state store and the tables above.
class ServerFixture : public ::testing::Test {
protected:
    // The application info carries the temporary folder's path and has to be set before the save
    // manager is initialised.
    ServerFixture() : clock(engine::FakeClock::Utc(2024, 5, 1, 12)) {
        engine::ApplicationInfo info;
        info.version = "2.1.0";
        info.installMode = engine::InstallMode::Store;
        info.persistentDataPath = folder.Path().string();
        engine::Application::SetInfo(info);
        AppEnvironment::ApplicationVersion = info.version;
        AppEnvironment::BuildVersion = "2.1.0.7";
        AppEnvironment::AndroidBuildNumber = 7;
        AppEnvironment::InstallerName = "com.android.vending";
        AppEnvironment::InstallMode = info.installMode;
        engine::PlayerPrefs::UseMemory();
        // The manager outlives each test, so its account is emptied here as well as in the
        // destructor.
        save().Init();
        save().ResetData();
        UserDataStore::Create().Init();
        UserDataStore::Instance()->Reset();
    }
    // The store is released while its instance still exists, and only then destroyed. The folder
    // and clock are members and last until this body is done.
    ~ServerFixture() override {
        UserDataStore::Instance()->Release();
        UserDataStore::Destroy();
        save().ResetData();
        AppEnvironment::Reset();
        engine::Application::Reset();
    }

    static LocalSaveManager& save() { return LocalSaveManager::Get(); }
    // The account as the save holds it, separate from the live player state that state() returns.
    // A test can change one and watch whether the other follows.
    static KXLocalUserData& savedUser() { return save().GetAccount().UserData; }
    // Valid only between the store's creation and its destruction, so the reference must not be
    // kept beyond the test.
    static UserAccountData& state() { return *UserDataStore::Instance()->GetSection<UserAccountData>(); }
    static UserTutorialProgress& tutorialState() {
        return *UserDataStore::Instance()->GetSection<UserTutorialProgress>();
    }

    // Members are destroyed in reverse order: the tables withdraw their pointers first and the
    // folder goes last.
    testsupport::TempFolder folder;
    engine::FakeClock clock;
    EventLog events;
    TableFixture tables;
};

}  // namespace kx::test
