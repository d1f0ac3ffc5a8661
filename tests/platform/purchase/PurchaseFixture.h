/*
 * Builds a small world for purchase tests: shop, item and reward tables, a store catalog, an
 * account saved in a temporary folder, and the purchase manager wired to a local store.
 * PurchaseWorld's constructor creates and saves the account, Restart begins a new start over the
 * same files, and Buy and Drain then move purchases along. Callbacks collect their results in
 * public lists that tests compare. Much of this lives in singletons, so the destructors undo what
 * the constructors installed; PurchaseFixture adds the engine that the manager's node needs.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameConstants.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FakeClock.h"
#include "engine/PlayerPrefs.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/CipherKeyTable.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/purchase/LocalStore.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"
#include "tests/support/TempFolder.h"

namespace kx::test {

constexpr uint32_t kGoldItem = 9001;
constexpr uint32_t kInAppShop = 800;
// Shop items, their store products and the gold each grants.
struct ShopProduct {
    uint32_t itemUid;
    const char* productId;
    int32_t gold;
};
// The order matters: the table constructor makes the item at index 2 a one-time purchase, and
// tests reach 801 and 802 by position.
inline const std::vector<ShopProduct> kShopProducts = {
    {801, "kx.gold.100", 100}, {802, "kx.gold.1000", 1000}, {803, "kx.noads.once", 10}};
// In the shop table but not sold by the store.
constexpr uint32_t kUnsoldItem = 804;
// Shared by the store that signs receipts, the validator that checks them and tests that make
// their own.
constexpr const char* kReceiptKey = "test-store-receipt-key";

// The tables a purchase touches: one in-app shop whose items grant gold.
struct PurchaseTables {
    PurchaseTables() {
        auto gold = std::make_unique<KXItemData_Gold>();
        gold->UID = kGoldItem;
        items.Datas.Insert(kGoldItem, std::move(gold));
        auto shop = std::make_unique<KXShopData>();
        shop->UID = kInAppShop;
        shop->ShopType = ShopType::InApp;
        for (const ShopProduct& p : kShopProducts) {
            AddShopItem(*shop, p.itemUid, p.productId, p.gold);
        }
        AddShopItem(*shop, kUnsoldItem, "kx.unsold", 5);
        // The last item is the unsold one added just above; index 2 in the next line is 803.
        shop->ShopItemDatas.back()->ItemBuyType = ItemBuyType::Continue;
        shop->ShopItemDatas[2]->ItemBuyType = ItemBuyType::Once;
        shops.Datas.Insert(kInAppShop, std::move(shop));
        GameConstants::GoldItemUID = kGoldItem;
        // The singletons point at members of this object, so it must stay in place while they are
        // set, and the destructor clears them before the members go.
        SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
        SingletonHelper<KXShopCategory>::SetInstance(&shops);
        SingletonHelper<KXItemCategory>::SetInstance(&items);
        SingletonHelper<KXRewardDropCategory>::SetInstance(&drops);
    }
    ~PurchaseTables() {
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
        SingletonHelper<KXShopCategory>::SetInstance(nullptr);
        SingletonHelper<KXItemCategory>::SetInstance(nullptr);
        SingletonHelper<KXRewardDropCategory>::SetInstance(nullptr);
    }

    // Adds a shop item together with the reward it grants, linked by uid + 1000: item 802 uses
    // drop 1802. The drop has one group with one entry whose minimum and maximum are equal, so the
    // amount is fixed and tests can compare exact gold.
    void AddShopItem(KXShopData& shop, uint32_t uid, const char* productId, int32_t gold) {
        auto item = std::make_unique<KXShopItemData>();
        item->UID = uid;
        item->RewardID = uid + 1000;
        item->ShopItemKeys = {productId, productId, productId};
        shop.ShopItemDatas.push_back(std::move(item));
        auto drop = std::make_unique<KXRewardDropAssign>();
        drop->UID = uid + 1000;
        auto group = std::make_unique<KXRewardDropAssignItemGroup>();
        auto entry = std::make_unique<KXRewardDropAssignItem>();
        entry->ItemRefUID = kGoldItem;
        entry->Rate = 1;
        entry->MinCount = gold;
        entry->MaxCount = gold;
        group->Datas.push_back(std::move(entry));
        drop->Datas.push_back(std::move(group));
        drops.Datas.Insert(uid + 1000, std::move(drop));
    }

    KXContentsCommonCategory contents;
    KXShopCategory shops;
    KXItemCategory items;
    KXRewardDropCategory drops;
};

// Lists what the store sells. The unsold item is left out, though the shop table has it.
inline std::vector<StoreProduct> StoreCatalog() {
    std::vector<StoreProduct> catalog;
    for (const ShopProduct& p : kShopProducts) {
        StoreProduct product;
        product.Definition.Id = p.productId;
        product.Title = p.productId;
        product.PriceText = "$0.99";
        product.Price = "0.99";
        product.CurrencyCode = "USD";
        catalog.push_back(product);
    }
    return catalog;
}

inline std::vector<CashProductInfo> ShopInfos() {
    std::vector<CashProductInfo> infos;
    for (const ShopProduct& p : kShopProducts) {
        infos.push_back({kInAppShop, p.itemUid, p.productId, false});
    }
    return infos;
}

// A player with an account in a fresh data folder, the store stand-in over a state file there and the
// purchase manager; Restart plays a new start of the game over the same files.
class PurchaseWorld {
public:
    // The members, tables and folder included, exist before this body runs, and creating the
    // account relies on them.
    PurchaseWorld() : clock(engine::FakeClock::Utc(2024, 5, 1, 12)) {
        engine::ApplicationInfo info;
        info.version = "2.1.0";
        info.persistentDataPath = folder.Path().string();
        engine::Application::SetInfo(info);
        CipherKeyTable::Configure({{CipherKeyTable::kScrambleKeySetting, "738194625"},
                                   {CipherKeyTable::KeyTextSetting(1), "Q7hT2mXc9LpB4sVe"},
                                   {CipherKeyTable::KeyTextSetting(2), "n3KfR8wZ1yDu6JqA"}});
        engine::PlayerPrefs::UseMemory();
        save().Init(folder.Path());
        save().ResetData();
        UserDataStore::Create().Init();
        UserDataStore::Instance()->Reset();
        // Login runs inside the answer to CreateAccount, so it cannot come before the account
        // exists.
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
        // Writes the account to disk; Restart drops the one in memory and loads it from there.
        save().Tick();
    }
    virtual ~PurchaseWorld() {
        // The manager goes first, then the wiring to the store, and after that the user data and
        // the save data they work on.
        SingletonHelper<KXIAPManager>::Destroy();
        KXIAPManager::Wire(nullptr, nullptr);
        UserDataStore::Instance()->Release();
        UserDataStore::Destroy();
        save().ResetData();
        CipherKeyTable::Clear();
        engine::Application::Reset();
    }

    static LocalSaveManager& save() { return LocalSaveManager::Get(); }
    static KXLocalUserData& savedUser() { return save().GetAccount().UserData; }
    std::filesystem::path StoreFile() const { return folder.Path() / "store.json"; }

    // A new start: the account read back from the disk, a new store over its file, a new manager
    // that registers the shop's products (the store then delivers what it still holds).
    void Restart(std::vector<CashProductInfo> infos = ShopInfos()) {
        StartWithoutProducts();
        // Just this list starts afresh. The lists granted, failures and waiting run on across
        // restarts, so a test that counts one start clears them itself.
        initialized.clear();
        // These callbacks serve purchases the store delivers from earlier runs; Buy passes its
        // own, which write to the same lists.
        iap->BuildProduct(
            std::move(infos), [this](bool ok) { initialized.push_back(ok); },
            [this](const BuyCashItemResponse& r) { granted.push_back(r.ShopItemUID); },
            [this](const std::string& text) { failures.push_back(text); });
    }
    // A new start up to the manager, which registers nothing yet.
    void StartWithoutProducts() {
        // The old manager has to go before the account is reloaded and its store is replaced.
        SingletonHelper<KXIAPManager>::Destroy();
        save().ResetData();
        save().Init(folder.Path());
        save().Load();
        store = std::make_shared<LocalStore>(catalog, StoreFile(), ReceiptSigner(kReceiptKey));
        KXIAPManager::ScreenHooks hooks;
        hooks.ShowPurchaseWaiting = [this](const std::string& reason) { waiting.push_back(reason); };
        // Done before the component is created, so the new manager finds its store, validator and
        // hooks in place.
        KXIAPManager::Wire(store, std::make_shared<ReceiptValidator>(ReceiptSigner(kReceiptKey)),
                           std::move(hooks));
        SingletonHelper<KXIAPManager>::CreateComponent(KXIAPManager::kNodeName, true);
        iap = KXIAPManager::Instance();
    }
    // Runs the per-frame step until nothing waits.
    void Drain() {
        // The limit ends the loop when a save can never succeed.
        for (int i = 0; i < 100 && (iap->WaitingCount() > 0 || iap->IsAwaitingSave()); ++i) {
            iap->Tick();
        }
        // One more frame even if nothing waits: a store failure is kept until the next frame and
        // is not part of the condition above.
        iap->Tick();
    }
    void Buy(uint32_t itemUid) {
        iap->BuyProduct(
            itemUid, [this](const BuyCashItemResponse& r) { granted.push_back(r.ShopItemUID); },
            [this](const std::string& text) { failures.push_back(text); });
    }

    // Declared first, so it exists when the constructor body uses its path and is destroyed after
    // the store that keeps its file there.
    testsupport::TempFolder folder;
    engine::FakeClock clock;
    PurchaseTables tables;
    std::vector<StoreProduct> catalog = StoreCatalog();
    std::shared_ptr<LocalStore> store;
    // Not owned: the singleton holds the manager. Each new start replaces the pointer, so a copy
    // taken before Restart dangles.
    KXIAPManager* iap = nullptr;
    std::vector<bool> initialized;
    std::vector<uint32_t> granted;
    std::vector<std::string> failures;
    // What the player was told of purchases that wait to be granted.
    std::vector<std::string> waiting;
};

class PurchaseFixture : public ::testing::Test, public PurchaseWorld {
protected:
    // The manager's node goes while the engine is still there.
    void TearDown() override { SingletonHelper<KXIAPManager>::Destroy(); }

    // Constructed after PurchaseWorld and destroyed before it. The manager therefore cannot be
    // created in PurchaseWorld's constructor; a fixture calls Restart from SetUp. One that
    // overrides TearDown must still destroy the manager there.
    engine::Engine engine;
};

}  // namespace kx::test
