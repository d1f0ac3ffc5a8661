/*
 * Runs the option store over preferences held in memory and checks defaults, restarts,
 * notifications and the number of saves. The fixture owns the stored values and the counter, while
 * PlayerPrefs holds a storage object that points to both. Restart puts a new storage object over
 * the same values, which acts as the next start of the game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MemoryPrefsStorage.h"
#include "engine/PlayerPrefs.h"
#include "localserver/options/OptionStore.h"

namespace kx {
namespace {

// The option store over a memory "disk" that counts the saves.
class OptionStoreTest : public ::testing::Test {
protected:
    struct CountingStorage : engine::PrefsStorage {
        CountingStorage(std::shared_ptr<engine::PrefsValues> disk, int& saves) : disk(disk), saves(saves) {}
        // Returns a copy, so later changes reach the disk values only through Save, where they are
        // counted.
        engine::PrefsValues Load() override { return *disk; }
        bool Save(const engine::PrefsValues& values) override {
            ++saves;
            *disk = values;
            return true;
        }
        std::shared_ptr<engine::PrefsValues> disk;
        int& saves;
    };

    // The disk pointer has its initializer below, and that runs before this body, so Restart
    // already finds it set.
    OptionStoreTest() { Restart(); }
    // PlayerPrefs is global and its storage refers to the saves member, so it must get another
    // storage before the fixture's members are destroyed.
    ~OptionStoreTest() override { engine::PlayerPrefs::UseMemory(); }
    // The next run of the game over the same disk.
    void Restart() { engine::PlayerPrefs::UseStorage(std::make_unique<CountingStorage>(disk, saves)); }
    void Listen(OptionStore& store) {
        store.AddListener(OptionKind::Sound, [this](const IOptionData& record) {
            // A cast to a reference throws if the record has another type, so a record sent under
            // the wrong kind fails the test.
            const auto& sound = dynamic_cast<const KXSoundOptionData&>(record);
            heard.push_back(std::string("sound ") + (sound.MasterBGMMute ? "muted" : "on"));
        });
        store.AddListener(OptionKind::Push, [this](const IOptionData& record) {
            const auto& push = dynamic_cast<const KXPushOptionData&>(record);
            heard.push_back(std::string("push ") + (push.UsePush ? "on" : "off"));
        });
    }

    std::shared_ptr<engine::PrefsValues> disk = std::make_shared<engine::PrefsValues>();
    int saves = 0;
    std::vector<std::string> heard;
};

TEST_F(OptionStoreTest, AFirstLoadStoresTheDefaultsOnceAndTellsSoundThenPush) {
    OptionStore store;
    // Listeners must be added before Load to hear what the load itself raises.
    Listen(store);
    store.Load();
    // All the defaults go out in one save, not in one for each option.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound on", "push on"}));
    EXPECT_FALSE(store.GetSoundOption().SFXMute);
    EXPECT_TRUE(store.GetPushOption().UseGlobalPush);
    EXPECT_EQ(store.GetAppEvaluateOption().AppEvaluateShowType, 0);
    EXPECT_EQ(store.GetAppEvaluateOption().AfterShowCheckStartUtcTicks, "0");
}

TEST_F(OptionStoreTest, ChangedOptionsComeBackOnTheNextStart) {
    {
        // This store is destroyed before the restart, so the second one can only get the values
        // from the disk.
        OptionStore store;
        store.Load();
        // Changes one field of a copy, so the checks below also show that the other fields keep
        // their values.
        KXSoundOptionData sound = store.GetSoundOption();
        sound.MasterBGMMute = true;
        store.SetSoundOption(sound);
        KXPushOptionData push = store.GetPushOption();
        push.UsePush = false;
        store.SetPushOption(push);
        store.SetAppEvaluateOption(AppEvaluateShowType::AfterShow, "638500000000000000");
    }
    Restart();
    OptionStore store;
    Listen(store);
    store.Load();
    EXPECT_TRUE(store.GetSoundOption().MasterBGMMute);
    EXPECT_FALSE(store.GetSoundOption().SFXMute);
    EXPECT_FALSE(store.GetPushOption().UsePush);
    EXPECT_TRUE(store.GetPushOption().UseGlobalPush);
    EXPECT_EQ(store.GetAppEvaluateOption().AppEvaluateShowType, 1);
    EXPECT_EQ(store.GetAppEvaluateOption().GetCheckStartTicks(), 638500000000000000);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound muted", "push off"}));
}

TEST_F(OptionStoreTest, OnlyAChangeNotifiesAndSaves) {
    OptionStore store;
    store.Load();
    // Listening starts after the load, so `heard` holds only what the setters cause.
    Listen(store);
    const int afterLoad = saves;
    // These three calls pass what is already stored; FirstShow with "0" is the default pair.
    store.SetSoundOption(store.GetSoundOption());
    store.SetPushOption(store.GetPushOption());
    store.SetAppEvaluateOption(AppEvaluateShowType::FirstShow, "0");
    EXPECT_EQ(saves, afterLoad);
    EXPECT_TRUE(heard.empty());

    KXPushOptionData push = store.GetPushOption();
    push.UsePush = false;
    store.SetPushOption(push);
    EXPECT_EQ(saves, afterLoad + 1);
    EXPECT_TRUE(heard.empty()) << "push changes notify nobody";
    // Empty tick texts never compare equal, so the same empty pair is stored again.
    store.SetAppEvaluateOption(AppEvaluateShowType::FirstShow, "");
    store.SetAppEvaluateOption(AppEvaluateShowType::FirstShow, "");
    // One save for the push change and two for the empty texts make three.
    EXPECT_EQ(saves, afterLoad + 3);
}

TEST_F(OptionStoreTest, ARemovedListenerHearsNothingMore) {
    OptionStore store;
    const auto id =
        store.AddListener(OptionKind::Sound, [this](const IOptionData&) { heard.push_back("a"); });
    store.AddListener(OptionKind::Sound, [this](const IOptionData&) { heard.push_back("b"); });
    store.RemoveListener(OptionKind::Sound, id);
    // Raises a kind that has no listener here, which must not reach the sound listeners.
    store.Raise(OptionKind::AppEvaluate, store.GetAppEvaluateOption());
    KXSoundOptionData sound;
    // Differs from the default of false; an equal record would notify nobody.
    sound.SFXMute = true;
    store.SetSoundOption(sound);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace kx
