/*
 * Follows purchases from the store through KXIAPManager to the saved account and back to the
 * store's confirmation. Buy leaves a purchase pending in the store, Tick grants it, and the store
 * is told to finish it once the grant has been saved. Restart replays a new start over the same
 * files, which is how the tests play crashes, lost or damaged store files and redelivered
 * purchases. Gold, the granted list, the purchase count and the store's pending and confirmed
 * lists are compared to show that a paid purchase is granted exactly once.
 */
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
    // Drops the account in memory and loads it again, so the result is what the disk holds.
    // Unsaved changes are lost by the call, and later uses of savedUser() see the reloaded
    // account.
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
    // This item is in the shop table but in neither the store catalog nor the list passed to
    // BuildProduct, so the lookup gives null.
    EXPECT_EQ(iap->GetByItemUID(kUnsoldItem), nullptr);

    std::vector<bool> again;
    // Once initialised, the manager answers true within the call, even for an empty product list
    // and null purchase callbacks.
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
    // Item 802 grants 1000 gold. SavedGold reloads the account, so the checks of the granted list
    // below also read saved data.
    EXPECT_EQ(SavedGold(), goldBefore + 1000) << "the grant is on the disk";
    ASSERT_EQ(savedUser().GrantedPurchaseList.size(), 1u);
    EXPECT_EQ(savedUser().GrantedPurchaseList[0].TransactionID, store->ConfirmedTransactions()[0]);
}

TEST_F(KXIAPManagerTest, PurchasesOfOneFrameAreGrantedSavedAndConfirmedTogether) {
    Buy(801);
    Buy(802);
    ASSERT_EQ(iap->WaitingCount(), 2u);
    // Read after both purchases, so that the writes made by buying do not count and the difference
    // is the confirmation alone.
    const int32_t writes = store->WriteCount();
    iap->Tick();
    EXPECT_EQ(granted, (std::vector<uint32_t>{801, 802}));
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(store->WriteCount(), writes + 1) << "one write confirms both";
}

// Each confirmation once rewrote the whole store file, so a long backlog froze the game for a time
// growing with the square of its length. Now each frame grants a bounded share and confirms it at once.
TEST_F(KXIAPManagerTest, AThousandPurchasesLeftByEarlierRunsAreConfirmedInAFewFramesOneWriteEach) {
    // The backlog is written straight into the state file, with valid receipts signed by the key
    // the validator uses. The next number is 1001, so it collides with none of the ids 1 to 1000.
    constexpr int kCount = 1000;
    const ReceiptSigner signer(test::kReceiptKey);
    nlohmann::json pending = nlohmann::json::array();
    for (int n = 1; n <= kCount; ++n) {
        const std::string id = LocalStore::TransactionIdFor(n);
        pending.push_back({{"ProductId", "kx.gold.100"},
                           {"TransactionId", id},
                           {"Receipt", ReceiptValidator::MakeReceipt(signer, "kx.gold.100", id, n)}});
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Restart reads it.
    std::ofstream(StoreFile()) << nlohmann::json{
        {"NextTransactionNumber", kCount + 1},
        {"Pending", pending}}.dump();
    const int64_t goldBefore = savedUser().Gold;

    Restart();
    iap->Tick();
    EXPECT_EQ(granted.size(), KXIAPManager::kGrantsPerFrame);
    EXPECT_EQ(store->PendingPurchases().size(), kCount - KXIAPManager::kGrantsPerFrame);
    // Restart made a new store with its own count, so the single write is the one that confirms
    // this frame's share.
    EXPECT_EQ(store->WriteCount(), 1);
    // Starts at 1 because one Tick has already run. The limit of 100 ends the loop if the backlog
    // stops shrinking.
    int frames = 1;
    for (; frames < 100 && iap->WaitingCount() > 0; ++frames) {
        iap->Tick();
    }
    // Holds as long as the share divides 1000 evenly: a share of 100 would take 10 frames. With an
    // uneven share the integer division would come out one frame too low.
    EXPECT_EQ(frames, static_cast<int>(kCount / KXIAPManager::kGrantsPerFrame));
    EXPECT_EQ(granted.size(), static_cast<size_t>(kCount));
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(store->WriteCount(), frames);
    EXPECT_EQ(SavedGold(), goldBefore + 100 * kCount);
}

// Purchases the local checks refuse: nothing is granted, the store finishes them, the caller hears why.
struct Refusal {
    // Becomes part of the test's name, so it must be unique and made of characters GoogleTest
    // accepts there.
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture; whatever they need from the
    // fixture comes in as arguments.
    void (*act)(LocalStore& store, KXIAPManager& manager, const std::function<void(uint32_t)>& buy);
    const char* failure;
    // How many transactions the store has finished afterwards: 1 if the refused purchase came from
    // the store, 0 if the store never held one.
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
                                  // Must come before the purchase, as it affects the next receipt.
                                  // The store holds this transaction, so refusing it also has to
                                  // finish it there, hence the 1 below.
                                  store.ForgeNextReceipt();
                                  buy(802);
                              },
                              "LocalReceiptCheckFailed", 1},
                      Refusal{"ReceiptOfAnotherProduct",
                              [](LocalStore&, KXIAPManager& manager, const std::function<void(uint32_t)>&) {
                                  const ReceiptSigner signer(test::kReceiptKey);
                                  // Properly signed, but for the cheaper product. A good signature
                                  // is not enough: the receipt must also name the product being
                                  // claimed. The purchase goes directly to the manager, so the
                                  // store has nothing to finish.
                                  const std::string cheap =
                                      ReceiptValidator::MakeReceipt(signer, "kx.gold.100", "GPA.x.1", 1);
                                  manager.ProcessPurchase({"kx.gold.1000", "GPA.x.1", cheap});
                              },
                              "LocalReceiptCheckFailed", 0},
                      Refusal{"ReceiptOfAnotherTransaction",
                              [](LocalStore&, KXIAPManager& manager, const std::function<void(uint32_t)>&) {
                                  const ReceiptSigner signer(test::kReceiptKey);
                                  // Signed for GPA.x.1 but presented as GPA.x.2. The product
                                  // matches, so the transaction id alone must cause the refusal;
                                  // otherwise one receipt could be used for many purchases.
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
                                  // A cancelled purchase creates no transaction, so nothing is
                                  // left to confirm. The failure waits for the next frame, which
                                  // Drain's closing Tick supplies.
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
    // After a duplicate the manager gives up its initialised state, so BuildProduct has to run
    // again before buying.
    EXPECT_FALSE(iap->IsInitialized());
}

TEST_F(KXIAPManagerTest, AGrantNotYetOnTheDiskIsNotConfirmedAndComesAgainAfterACrash) {
    const int64_t goldBefore = savedUser().Gold;
    // The save folder cannot be written: the grant stays in memory only.
    std::filesystem::remove_all(save().SaveFolderPath());
    { std::ofstream(save().SaveFolderPath()) << "not a folder"; }
    Buy(801);
    // Three frames are enough to show that the purchase stays unconfirmed. Drain would run to its
    // limit of 100 here, as the save stays outstanding.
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
    // The list has to be rewound along with the gold: a transaction still recorded there would be
    // taken as granted and confirmed without gold.
    savedUser().GrantedPurchaseList.clear();
    savedUser().TotalPurchaseCount = 0;
    save().MarkDirty();
    // Writes the rewound account to disk, where Restart reads it. The store's own file lies
    // outside the save folder and still holds the purchase.
    save().Tick();
    // Restart does not clear this list, so the test does it to see just the grants of the new
    // start.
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
    // Taken before Drain, because confirming removes the purchase from the pending list.
    const std::string transaction = store->PendingPurchases().at(0).TransactionId;
    Drain();
    const int64_t goldAfter = SavedGold();
    // The store did not hear the confirmation (the game died right after saving): it still holds it.
    const ReceiptSigner signer(test::kReceiptKey);
    // Rebuilds the state before the confirmation, with the same transaction id and a valid
    // receipt. A receipt that failed the check would end up in failures and never reach the test
    // for a repeated grant.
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

// A purchase the server refused three times was once confirmed without its grant: paid for nothing.
TEST_F(KXIAPManagerTest, AServerRefusalIsHeldAtEveryStartUntilItIsGrantedOnce) {
    // The shop table loses the item after the purchase: the server has nothing to grant.
    KXShopData* shop = tables.shops.GetByID(test::kInAppShop);
    const int64_t goldBefore = savedUser().Gold;
    Buy(801);
    // Changed after the purchase, so buying still works: the manager has 801 registered, but the
    // server finds no such item in the table.
    shop->ShopItemDatas[0]->UID = 8010;
    Drain();
    for (int start = 0; start < 3; ++start) {
        Restart();
        Drain();
    }
    // One message for the first Drain and one for each of the three restarts makes four; repeated
    // frames within one start add none.
    EXPECT_EQ(waiting, std::vector<std::string>(4, "NotExistProductItem"));
    EXPECT_EQ(iap->HeldCount(), 1u);
    EXPECT_EQ(store->PendingPurchases().size(), 1u) << "never confirmed without its grant";
    EXPECT_TRUE(store->ConfirmedTransactions().empty());
    EXPECT_EQ(savedUser().TotalPurchaseCount, 0);

    // The shop opens once the server can grant it again.
    shop->ShopItemDatas[0]->UID = 801;
    // Grants the held purchase within the same start, with no need for a Restart.
    iap->RetryHeldPurchases();
    Drain();
    EXPECT_EQ(granted, std::vector<uint32_t>{801});
    EXPECT_EQ(iap->HeldCount(), 0u);
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(SavedGold(), goldBefore + 100);
    EXPECT_EQ(savedUser().TotalPurchaseCount, 1);
}

// A paid purchase of a product this start does not list was once confirmed with no grant.
TEST_F(KXIAPManagerTest, APaidPurchaseOfAProductNotListedAtTheNextStartWaitsForIt) {
    Buy(802);
    ASSERT_EQ(store->PendingPurchases().size(), 1u);
    // The game ends before the purchase reached the server.
    std::vector<CashProductInfo> without802 = test::ShopInfos();
    // The second entry is 802, following the order of kShopProducts.
    without802.erase(without802.begin() + 1);
    Restart(without802);
    Drain();
    EXPECT_EQ(waiting, std::vector<std::string>{"NotExistProductItem"});
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(store->PendingPurchases().size(), 1u);

    // With the full list again, the store delivers the same purchase and this time it is granted.
    Restart();
    Drain();
    EXPECT_EQ(granted, std::vector<uint32_t>{802});
    EXPECT_TRUE(store->PendingPurchases().empty());
    EXPECT_EQ(savedUser().TotalPurchaseCount, 1);
}

// With its state file lost the store numbered from 1 again: the next purchase took an id the account
// held, was confirmed as a redelivery and never granted.
TEST_F(KXIAPManagerTest, ALostStoreFileNeverReusesAnIdTheAccountHolds) {
    // Two purchases, so the account holds transactions 1 and 2 when the store file is deleted.
    Buy(801);
    Buy(801);
    Drain();
    ASSERT_EQ(savedUser().GrantedPurchaseList.size(), 2u);
    std::filesystem::remove(StoreFile());
    Restart();
    // Has to be set before the next purchase. The store skips the ids it returns, so with 1 and 2
    // taken the next purchase gets 3, as checked below.
    store->SetKnownTransactions([] {
        std::vector<std::string> ids;
        for (const KXLocalPurchaseData& p : savedUser().GrantedPurchaseList) {
            ids.push_back(p.TransactionID);
        }
        return ids;
    });
    granted.clear();
    Buy(802);
    Drain();
    EXPECT_EQ(granted, std::vector<uint32_t>{802});
    EXPECT_EQ(savedUser().GrantedPurchaseList.size(), 3u);
    EXPECT_EQ(savedUser().GrantedPurchaseList.back().TransactionID, LocalStore::TransactionIdFor(3));
    EXPECT_EQ(savedUser().TotalPurchaseCount, 3);
}

// A next number of INT64_MAX once wrapped after one purchase, and the store never started again.
TEST_F(KXIAPManagerTest, TheNumberingStopsAtItsBoundAndTheStoreStillStarts) {
    std::ofstream(StoreFile()) << nlohmann::json{
        {"NextTransactionNumber", LocalStore::kMaxTransactionNumber},
        {"Pending",
         nlohmann::json::array()}}.dump();
    Restart();
    ASSERT_TRUE(store->LoadError().empty()) << store->LoadError();
    Buy(801);
    Drain();
    EXPECT_EQ(failures, std::vector<std::string>{"PurchasingUnavailable"});
    // The refused purchase used up no number, so the value stays at the bound and the next start
    // can still load it.
    EXPECT_EQ(store->NextTransactionNumber(), LocalStore::kMaxTransactionNumber);
    Restart();
    EXPECT_TRUE(store->LoadError().empty()) << store->LoadError();
    EXPECT_EQ(initialized, std::vector<bool>{true});

    // This value lies beyond the allowed bound, so the load is refused with an error that names
    // the field.
    std::ofstream(StoreFile()) << R"({"NextTransactionNumber": 9223372036854775807, "Pending": []})";
    Restart();
    EXPECT_NE(store->LoadError().find("NextTransactionNumber"), std::string::npos);
}

TEST_F(KXIAPManagerTest, BuyingWithoutARegisteredProductNeverReachesTheStore) {
    Buy(9999);
    EXPECT_EQ(failures, std::vector<std::string>{"NotExistProductItem"});
    // The number has not moved, so the store was never asked. The failure is reported within the
    // call, without a Tick.
    EXPECT_EQ(store->NextTransactionNumber(), 1);
}

TEST_F(KXIAPManagerTest, RestoreAnswersFalseOnThisStore) {
    std::vector<bool> answers;
    iap->RestoreTransactions([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(KXIAPManagerTest, ADamagedStoreFileIsKeptAndTheStoreDoesNotStart) {
    // Valid JSON with a text where a number belongs, so it is the content that is rejected, not
    // the syntax.
    std::ofstream(StoreFile()) << "{\"NextTransactionNumber\": \"seven\"}";
    Restart();
    EXPECT_EQ(initialized, std::vector<bool>{false});
    EXPECT_FALSE(iap->IsInitialized());
    EXPECT_NE(store->LoadError().find(StoreFile().string()), std::string::npos) << store->LoadError();
    std::ifstream in(StoreFile());
    // The file must come back byte for byte: a store that failed to load may not write an empty
    // state over it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"NextTransactionNumber\": \"seven\"}");
}

}  // namespace
}  // namespace kx
