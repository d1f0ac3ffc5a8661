#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>

#include "tests/platform/purchase/PurchaseFixture.h"

namespace kx {
namespace {

constexpr uint32_t kItem = 801;
constexpr int64_t kGoldPerPurchase = 100;

class PurchaseKillTest : public test::PurchaseFixture {
protected:
    // Starts the game over the files and buys until killed; one byte on `ready` tells the parent the
    // start (with the purchases the store delivered again) is over, a second one that the first purchase
    // is, so the parent can time a purchase on this build.
    [[noreturn]] void BuyForever(int ready) {
        Restart();
        Drain();
        const char started = 1;
        if (::write(ready, &started, 1) != 1) {
            ::_exit(4);
        }
        for (bool first = true;; first = false) {
            Buy(kItem);
            Drain();
            if (!failures.empty()) {
                ::_exit(3);
            }
            if (first && ::write(ready, &started, 1) != 1) {
                ::_exit(4);
            }
        }
    }
};

TEST_F(PurchaseKillTest, EveryDeliveredPurchaseIsGrantedExactlyOnceAcrossKills) {
    std::mt19937 random(20240612);
    // The kill lands anywhere in the next few purchases however fast this build buys (sanitizers slow
    // it several times over).
    std::uniform_real_distribution<double> delayShare(0.0, 1.0);
    constexpr int64_t kMinimumDelayRangeMicroseconds = 8000;
    constexpr int64_t kPurchasesInDelayRange = 2;
    const int64_t startGold = savedUser().Gold;
    int kills = 0;
    int restartsWithSavedButUnconfirmed = 0;
    int restartsWithUngranted = 0;

    for (int round = 0; round < 220; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            BuyForever(ready[1]);
        }
        ::close(ready[1]);
        char started = 0;
        ASSERT_EQ(::read(ready[0], &started, 1), 1)
            << "round " << round << ": the buying child did not start";
        const auto purchaseStart = std::chrono::steady_clock::now();
        ASSERT_EQ(::read(ready[0], &started, 1), 1)
            << "round " << round << ": the buying child did not finish its first purchase";
        const int64_t purchaseMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                                 std::chrono::steady_clock::now() - purchaseStart)
                                                 .count();
        const int64_t delayRange =
            std::max(kMinimumDelayRangeMicroseconds, kPurchasesInDelayRange * purchaseMicroseconds);
        ::usleep(static_cast<useconds_t>(delayShare(random) * static_cast<double>(delayRange)));
        ::kill(pid, SIGKILL);
        ::close(ready[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << round << ": the child ended by itself with " << status;
        ++kills;

        // What the kill left: purchases the store still holds, granted in the saved account or not.
        Restart();
        for (const StorePurchase& p : store->PendingPurchases()) {
            const auto& list = savedUser().GrantedPurchaseList;
            const bool saved = std::any_of(list.begin(), list.end(), [&](const KXLocalPurchaseData& d) {
                return d.TransactionID == p.TransactionId;
            });
            (saved ? restartsWithSavedButUnconfirmed : restartsWithUngranted) += 1;
        }
        Drain();
        ASSERT_TRUE(failures.empty()) << "round " << round << ": " << failures.front();
        ASSERT_TRUE(store->PendingPurchases().empty()) << "round " << round;

        // Every transaction the store made (numbers 1 .. next - 1) is granted, each once.
        const int64_t delivered = store->NextTransactionNumber() - 1;
        std::set<std::string> grantedIds;
        for (const KXLocalPurchaseData& d : savedUser().GrantedPurchaseList) {
            grantedIds.insert(d.TransactionID);
        }
        std::set<std::string> deliveredIds;
        for (int64_t n = 1; n <= delivered; ++n) {
            deliveredIds.insert(LocalStore::TransactionIdFor(n));
        }
        ASSERT_EQ(grantedIds, deliveredIds) << "round " << round;
        ASSERT_EQ(savedUser().GrantedPurchaseList.size(), grantedIds.size()) << "round " << round;
        ASSERT_EQ(savedUser().TotalPurchaseCount, delivered) << "round " << round;
        ASSERT_EQ(savedUser().Gold, startGold + kGoldPerPurchase * delivered) << "round " << round;
        granted.clear();
    }
    EXPECT_GE(kills, 200);
    EXPECT_GT(store->NextTransactionNumber(), 1) << "no purchase was ever made";
    EXPECT_GT(restartsWithUngranted, 0) << "no kill landed before a grant was saved";
    EXPECT_GT(restartsWithSavedButUnconfirmed, 0)
        << "no kill landed between the saved grant and the confirmation";
    RecordProperty("Purchases", static_cast<int>(store->NextTransactionNumber() - 1));
    RecordProperty("SavedButUnconfirmed", restartsWithSavedButUnconfirmed);
    RecordProperty("Ungranted", restartsWithUngranted);
}

}  // namespace
}  // namespace kx
