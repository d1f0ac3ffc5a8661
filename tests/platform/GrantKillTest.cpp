#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <set>

#include "foundation/time/TimeHelper.h"
#include "localserver/packets/GoldPackets.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/KXAdsManager.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "tests/platform/purchase/PurchaseFixture.h"

namespace kx {
namespace {

constexpr uint32_t kItem = 801;
constexpr int64_t kGoldPerPurchase = 100;
constexpr uint32_t kMaterialItem = 9002;
constexpr uint32_t kBoostDrop = 300;
constexpr int32_t kMaterialPerBoost = 7;
constexpr int32_t kBoostCooldownSec = 3600;
constexpr float kFrameSec = 0.1f;

// Shared with the playing child: the rewards whose frame has ended (the game has taken the network's
// report and that frame is over), and a step counter the parent times its kill by.
struct Progress {
    std::atomic<int64_t> rewardsTaken{0};
    std::atomic<int64_t> rounds{0};
};
Progress* progress = nullptr;

// Flips one random bit of the file; false when there is no file.
bool FlipOneBit(const std::filesystem::path& file, std::mt19937& random) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::streamoff size = bytes ? static_cast<std::streamoff>(std::filesystem::file_size(file)) : 0;
    if (size == 0) {
        return false;
    }
    const std::streamoff at = std::uniform_int_distribution<std::streamoff>(0, size - 1)(random);
    const int bit = std::uniform_int_distribution<int>(0, 7)(random);
    char byte = 0;
    bytes.seekg(at);
    bytes.get(byte);
    byte = static_cast<char>(byte ^ (1 << bit));
    bytes.seekp(at);
    bytes.put(byte);
    return static_cast<bool>(bytes);
}

// A player who buys, watches a rewarded ad for the building boost and asks for the boost again at once,
// over and over, each round an hour later: purchases, rewarded ads and boosts in every round.
class GrantKillTest : public test::PurchaseFixture {
protected:
    GrantKillTest() {
        auto material = std::make_unique<KXItemData_Material>();
        material->UID = kMaterialItem;
        tables.items.Datas.Insert(kMaterialItem, std::move(material));
        GameConstants::MaterialItemUID = kMaterialItem;
        auto drop = std::make_unique<KXRewardDropAssign>();
        drop->UID = kBoostDrop;
        auto group = std::make_unique<KXRewardDropAssignItemGroup>();
        auto entry = std::make_unique<KXRewardDropAssignItem>();
        entry->ItemRefUID = kMaterialItem;
        entry->Rate = 1;
        entry->MinCount = kMaterialPerBoost;
        entry->MaxCount = kMaterialPerBoost;
        group->Datas.push_back(std::move(entry));
        drop->Datas.push_back(std::move(group));
        tables.drops.Datas.Insert(kBoostDrop, std::move(drop));
        tables.contents.BuildingBoostRewardItemID = kBoostDrop;
        tables.contents.BuildingBoostNextOpenTimeSec = kBoostCooldownSec;
    }

    void Frame() { engine.RunFrame(kFrameSec); }

    // The clock of a new start is the parent's: it is moved on to when the boost opens again.
    void CatchUpWithTheBoost() {
        const int64_t wait = savedUser().NextOpenBuildingBoostTimeSec - TimeHelper::GetLocalNowSeconds();
        if (wait > 0) {
            clock.Advance(std::chrono::seconds(wait));
        }
    }

    [[noreturn]] void PlayForever(int ready) {
        Restart();
        Drain();
        ScriptedAdNetwork network;
        KXAdsManager::Wire({&network, nullptr, nullptr, nullptr});
        SingletonHelper<KXAdsManager>::CreateComponent(KXAdsManager::kNodeName, true);
        KXAdsManager* ads = KXAdsManager::Instance();
        ads->Initialize();
        AdsService::Wire({ads, nullptr, nullptr, nullptr});
        Frame();
        network.CompleteInitialization();
        Frame();
        Frame();
        CatchUpWithTheBoost();
        const char started = 1;
        if (::write(ready, &started, 1) != 1) {
            ::_exit(4);
        }
        for (;;) {
            Buy(kItem);
            Drain();
            if (!failures.empty()) {
                ::_exit(3);
            }

            network.FinishLoad(AdFormat::Rewarded);
            bool answered = false;
            AdsService::OnClickRewardAds(RewardAdsKind::BuildingBoost, [&answered](bool rewarded) {
                if (!rewarded) {
                    ::_exit(5);
                }
                ServerRequestApi::GetBuildingBoost([](ServerPacket& response) {
                    if (!response.IsSuccess) {
                        ::_exit(6);
                    }
                });
                answered = true;
            });
            network.EarnReward(AdFormat::Rewarded);
            network.Close(AdFormat::Rewarded);
            for (int i = 0; i < 10 && !answered; ++i) {
                Frame();
            }
            if (!answered) {
                ::_exit(7);
            }
            progress->rewardsTaken.fetch_add(1);

            // Whatever the screen sends, the boost is not paid twice in one opening.
            ServerRequestApi::GetBuildingBoost([](ServerPacket& response) {
                if (response.IsSuccess) {
                    ::_exit(8);
                }
            });
            save().Tick();
            progress->rounds.fetch_add(1);
            clock.Advance(std::chrono::seconds(kBoostCooldownSec));
        }
    }
};

TEST_F(GrantKillTest, PurchasesRewardedAdsAndBoostsAreEachGrantedExactlyOnceAcrossKills) {
    void* shared =
        ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    progress = new (shared) Progress;
    std::mt19937 random(20241230);
    std::uniform_int_distribution<int> roundsBeforeKill(0, 2);
    std::uniform_int_distribution<int> extraMicroseconds(0, 3000);
    const int64_t startGold = savedUser().Gold;
    const int64_t startMaterial = savedUser().Material;
    int kills = 0;
    int flips = 0;
    int savedBeforeCounted = 0;

    for (int round = 0; round < 220; ++round) {
        const int64_t roundsBefore = progress->rounds.load();
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            PlayForever(ready[1]);
        }
        ::close(ready[1]);
        char started = 0;
        ASSERT_EQ(::read(ready[0], &started, 1), 1) << "round " << round << ": the child did not start";
        ::close(ready[0]);
        // Somewhere in its first few rounds, whatever this build's speed.
        const int64_t target = roundsBefore + roundsBeforeKill(random);
        for (int waited = 0; progress->rounds.load() < target && waited < 200000; ++waited) {
            ::usleep(10);
        }
        ::usleep(static_cast<useconds_t>(extraMicroseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself with "
                                         << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        ++kills;

        // A bit of the last save flips before the next start: a purchase already confirmed to the store
        // must come back all the same.
        if (FlipOneBit(save().SaveFilePath(), random)) {
            ++flips;
        }

        // The save and its backup both load.
        Restart();
        ASSERT_FALSE(save().IsLoadFailed()) << "round " << round << ": " << save().LoadFailureText();
        const std::filesystem::path backup = save().SaveFilePath().string() + ".bak";
        if (std::filesystem::exists(backup)) {
            LocalSaveManager other;
            other.Init(folder.Path() / "backup-check");
            std::filesystem::copy_file(backup, other.SaveFilePath(),
                                       std::filesystem::copy_options::overwrite_existing);
            other.Load();
            ASSERT_FALSE(other.IsLoadFailed()) << "round " << round << ": the backup does not load";
        }
        Drain();
        ASSERT_TRUE(failures.empty()) << "round " << round << ": " << failures.front();
        ASSERT_TRUE(store->PendingPurchases().empty()) << "round " << round;

        // Every purchase the store made is granted once.
        const int64_t delivered = store->NextTransactionNumber() - 1;
        std::set<std::string> grantedIds;
        for (const KXLocalPurchaseData& d : savedUser().GrantedPurchaseList) {
            grantedIds.insert(d.TransactionID);
        }
        ASSERT_EQ(grantedIds.size(), static_cast<size_t>(delivered)) << "round " << round;
        ASSERT_EQ(savedUser().GrantedPurchaseList.size(), grantedIds.size()) << "round " << round;
        ASSERT_EQ(savedUser().Gold, startGold + kGoldPerPurchase * delivered) << "round " << round;

        // Every reward the game took is on the disk, once; the one in the killed frame at most is not.
        const int64_t earned = savedUser().Material - startMaterial;
        ASSERT_EQ(earned % kMaterialPerBoost, 0) << "round " << round;
        const int64_t boosts = earned / kMaterialPerBoost;
        const int64_t taken = progress->rewardsTaken.load();
        ASSERT_GE(boosts, taken) << "round " << round << ": a reward the game took was lost";
        ASSERT_LE(boosts, taken + 1) << "round " << round << ": a reward was granted twice";
        savedBeforeCounted += boosts == taken + 1 ? 1 : 0;
        progress->rewardsTaken.store(boosts);
        granted.clear();
    }
    EXPECT_GE(kills, 200);
    EXPECT_GE(flips, 150) << "too few kills left a save to damage";
    EXPECT_GT(store->NextTransactionNumber(), 1) << "no purchase was ever made";
    EXPECT_GT(progress->rounds.load(), 0) << "no round was ever played";
    RecordProperty("Purchases", static_cast<int>(store->NextTransactionNumber() - 1));
    RecordProperty("Rounds", static_cast<int>(progress->rounds.load()));
    RecordProperty("BoostsSavedButNotYetCounted", savedBeforeCounted);
    ::munmap(shared, sizeof(Progress));
    progress = nullptr;
}

}  // namespace
}  // namespace kx
