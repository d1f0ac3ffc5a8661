#include "platform/purchase/KXIAPManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/PlayerPrefs.h"
#include "tests/platform/purchase/PurchaseFixture.h"

namespace kx {
namespace {

using test::kUnsoldItem;

class KXIAPManagerTest : public test::PurchaseFixture {
protected:
    void SetUp() override { Restart(); }
    int64_t SavedGold() {
        save().ResetData();
        save().Init(folder.Path());
        save().Load();
        return savedUser().Gold;
    }
};

TEST_F(KXIAPManagerTest, RegistersOnlyWhatTheStoreSellsAndAnswersInitialisedAgainAtOnce) {
    ASSERT_EQ(initialized, std::vector<bool>{true});
    EXPECT_TRUE(iap->IsInitialized());
    ASSERT_EQ(iap->Products().size(), 3u);
    EXPECT_EQ(iap->GetByItemUID(802)->ProductId(), "kx.gold.1000");
    EXPECT_DOUBLE_EQ(iap->GetByItemUID(802)->Price(), 0.99);
    EXPECT_EQ(iap->GetByItemUID(kUnsoldItem), nullptr);

    std::vector<bool> again;
    iap->BuildProduct(
        {}, [&](bool ok) { again.push_back(ok); }, nullptr, nullptr);
    EXPECT_EQ(again, std::vector<bool>{true});
}

TEST_F(KXIAPManagerTest, PurchaseIsGrantedSavedAndThenConfirmed) {
    const int64_t goldBefore = savedUser().Gold;
    Buy(802);
    EXPECT_EQ(store->PendingPurchases().size(), 1u) << "held by the store until the grant is saved";
    Drain();

    EXPECT_EQ(granted, std::vector<uint32_t>{802});
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(store->ConfirmedTransactions().size(), 1u);
    EXPECT_EQ(SavedGold(), goldBefore + 1000) << "the grant is on the disk";
    ASSERT_EQ(savedUser().GrantedPurchaseList.size(), 1u);
    EXPECT_EQ(savedUser().GrantedPurchaseList[0].TransactionID, store->ConfirmedTransactions()[0]);
}

TEST_F(KXIAPManagerTest, TwoPurchasesInOneFrameGoToTheServerOneAfterTheOther) {
    Buy(801);
    Buy(802);
    ASSERT_EQ(iap->WaitingCount(), 2u);
    iap->Tick();
    EXPECT_EQ(granted, std::vector<uint32_t>{801});
    EXPECT_EQ(iap->WaitingCount(), 1u);
    iap->Tick();
    EXPECT_EQ(granted, (std::vector<uint32_t>{801, 802}));
}

// Purchases the local checks refuse: nothing is granted, the store finishes them, the caller hears why.
struct Refusal {
    const char* name;
    void (*act)(LocalStore& store, KXIAPManager& manager, const std::function<void(uint32_t)>& buy);
    const char* failure;
    size_t storeCompleted;
};

class KXIAPManagerRefusalTest : public KXIAPManagerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(KXIAPManagerRefusalTest, GrantsNothingAndSaysWhy) {
    const int64_t goldBefore = savedUser().Gold;
    GetParam().act(*store, *iap, [this](uint32_t item) { Buy(item); });
    Drain();

    EXPECT_EQ(failures, std::vector<std::string>{GetParam().failure});
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(savedUser().Gold, goldBefore);
    EXPECT_EQ(savedUser().TotalPurchaseCount, 0);
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(store->ConfirmedTransactions().size(), GetParam().storeCompleted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KXIAPManagerRefusalTest,
    ::testing::Values(Refusal{"ForgedReceipt",
                              [](LocalStore& store, KXIAPManager&, const std::function<void(uint32_t)>& buy) {
                                  store.ForgeNextReceipt();
                                  buy(802);
                              },
                              "LocalReceiptCheckFailed", 1},
                      Refusal{"ReceiptOfAnotherProduct",
                              [](LocalStore&, KXIAPManager& manager, const std::function<void(uint32_t)>&) {
                                  const ReceiptSigner signer(test::kReceiptKey);
                                  const std::string cheap =
                                      ReceiptValidator::MakeReceipt(signer, "kx.gold.100", "GPA.x.1", 1);
                                  manager.ProcessPurchase({"kx.gold.1000", "GPA.x.1", cheap});
                              },
                              "LocalReceiptCheckFailed", 0},
                      Refusal{"ReceiptOfAnotherTransaction",
                              [](LocalStore&, KXIAPManager& manager, const std::function<void(uint32_t)>&) {
                                  const ReceiptSigner signer(test::kReceiptKey);
                                  const std::string old =
                                      ReceiptValidator::MakeReceipt(signer, "kx.gold.100", "GPA.x.1", 1);
                                  manager.ProcessPurchase({"kx.gold.100", "GPA.x.2", old});
                              },
                              "LocalReceiptCheckFailed", 0},
                      Refusal{"ProductTheShopDoesNotSell",
                              [](LocalStore&, KXIAPManager&, const std::function<void(uint32_t)>& buy) {
                                  buy(kUnsoldItem);
                              },
                              "NotExistProductItem", 0},
                      Refusal{"CancelledInTheStore",
                              [](LocalStore& store, KXIAPManager&, const std::function<void(uint32_t)>& buy) {
                                  store.FailNextPurchase(StorePurchaseFailure::UserCancelled);
                                  buy(801);
                              },
                              "UserCancelled", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KXIAPManagerTest, StoreFailureIsReportedOnTheNextFrameAndADuplicateAsksForANewStart) {
    store->FailNextPurchase(StorePurchaseFailure::DuplicateTransaction);
    Buy(801);
    EXPECT_TRUE(failures.empty()) << "kept until the next frame";
    iap->Tick();
    EXPECT_EQ(failures, std::vector<std::string>{"DuplicateTransaction"});
    EXPECT_FALSE(iap->IsInitialized());
}

TEST_F(KXIAPManagerTest, AGrantNotYetOnTheDiskIsNotConfirmedAndComesAgainAfterACrash) {
    const int64_t goldBefore = savedUser().Gold;
    // The save folder cannot be written: the grant stays in memory only.
    std::filesystem::remove_all(save().SaveFolderPath());
    { std::ofstream(save().SaveFolderPath()) << "not a folder"; }
    Buy(801);
    for (int i = 0; i < 3; ++i) {
        iap->Tick();
    }
    EXPECT_TRUE(iap->IsAwaitingSave());
    EXPECT_EQ(store->PendingPurchases().size(), 1u);
    EXPECT_TRUE(store->ConfirmedTransactions().empty());

    std::filesystem::remove(save().SaveFolderPath());
    std::filesystem::create_directories(save().SaveFolderPath());
    // The old account file went with the folder; write the one from before the purchase back.
    savedUser().Gold = goldBefore;
    savedUser().GrantedPurchaseList.clear();
    savedUser().TotalPurchaseCount = 0;
    save().MarkDirty();
    save().Tick();
    granted.clear();
    Restart();
    Drain();
    EXPECT_EQ(granted, std::vector<uint32_t>{801});
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(SavedGold(), goldBefore + 100);
    EXPECT_EQ(savedUser().TotalPurchaseCount, 1);
}

TEST_F(KXIAPManagerTest, ASavedGrantDeliveredAgainIsConfirmedWithoutASecondGrant) {
    Buy(802);
    const std::string transaction = store->PendingPurchases().at(0).TransactionId;
    Drain();
    const int64_t goldAfter = SavedGold();
    // The store did not hear the confirmation (the game died right after saving): it still holds it.
    const ReceiptSigner signer(test::kReceiptKey);
    nlohmann::json state = {
        {"NextTransactionNumber", 2},
        {"Pending",
         {{{"ProductId", "kx.gold.1000"},
           {"TransactionId", transaction},
           {"Receipt", ReceiptValidator::MakeReceipt(signer, "kx.gold.1000", transaction, 1)}}}}};
    std::ofstream(StoreFile()) << state.dump();

    granted.clear();
    Restart();
    Drain();
    EXPECT_TRUE(granted.empty()) << "no second success popup";
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(SavedGold(), goldAfter);
    EXPECT_EQ(savedUser().TotalPurchaseCount, 1);
}

TEST_F(KXIAPManagerTest, ServerRefusalsAreRetriedAtEachStartAndForceConfirmedAtTheThird) {
    // The shop table loses the item after the purchase: the server has nothing to grant.
    KXShopData* shop = tables.shops.GetByID(test::kInAppShop);
    Buy(801);
    shop->ShopItemDatas[0]->UID = 8010;
    Drain();
    std::vector<int> counters{engine::PlayerPrefs::GetInt(KXIAPManager::kRetryCountKey)};
    for (int start = 0; start < 2; ++start) {
        Restart();
        Drain();
        counters.push_back(engine::PlayerPrefs::GetInt(KXIAPManager::kRetryCountKey));
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(failures, std::vector<std::string>(3, "NotExistProductItem"));
    EXPECT_TRUE(store->PendingPurchases().empty()) << "confirmed at the third counted failure";
    EXPECT_EQ(savedUser().TotalPurchaseCount, 0);
}

TEST_F(KXIAPManagerTest, BuyingWithoutARegisteredProductNeverReachesTheStore) {
    Buy(9999);
    EXPECT_EQ(failures, std::vector<std::string>{"NotExistProductItem"});
    EXPECT_EQ(store->NextTransactionNumber(), 1);
}

TEST_F(KXIAPManagerTest, RestoreAnswersFalseOnThisStore) {
    std::vector<bool> answers;
    iap->RestoreTransactions([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(KXIAPManagerTest, ADamagedStoreFileIsKeptAndTheStoreDoesNotStart) {
    std::ofstream(StoreFile()) << "{\"NextTransactionNumber\": \"seven\"}";
    Restart();
    EXPECT_EQ(initialized, std::vector<bool>{false});
    EXPECT_FALSE(iap->IsInitialized());
    EXPECT_NE(store->LoadError().find(StoreFile().string()), std::string::npos) << store->LoadError();
    std::ifstream in(StoreFile());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"NextTransactionNumber\": \"seven\"}");
}

}  // namespace
}  // namespace kx
