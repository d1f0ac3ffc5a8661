/*
 * Exercises the static social calls on top of a local SDK that holds one profile with three
 * friends. The SDK is handed over first, then CreateAndInit makes the object the calls work on,
 * and graph requests need a log-in before them. Callbacks have run by the time a call returns, so
 * the tests read the captured values at once and step no frames.
 */
#include "platform/social/KXPlatform.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/social/KXPlatform_Facebook.h"
#include "platform/social/LocalProfileSocialSdk.h"
#include "tests/platform/support/FakeTranslations.h"

namespace kx {
namespace {

class KXPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        KXPlatform::UseSdk(sdk);
        KXPlatform::CreateAndInit();
    }
    void TearDown() override {
        // The object goes before the SDK it works with is withdrawn.
        KXPlatform::Release();
        KXPlatform::UseSdk(nullptr);
    }

    engine::Engine engine;
    test::FakeTranslations translations;
    std::shared_ptr<LocalProfileSocialSdk> sdk = std::make_shared<LocalProfileSocialSdk>(
        LocalProfileSocialSdk::Profile{"42", "Mina", {{"7", "Ana"}, {"8", "Bo"}, {"9", "Cy"}}}, 2);
};

TEST_F(KXPlatformTest, GraphCallsNeedLogInAndCancelledLogInSaysSo) {
    std::string error;
    KXPlatform::RequestMyInfo([&](const std::string& e, const PlatformUserData*) { error = e; });
    EXPECT_EQ(error, "T502530");
    // Affects one log-in only: the first Login below is cancelled and the second succeeds.
    sdk->CancelNextLogin();
    KXPlatform::Login([&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "T633858");
    KXPlatform::Login([&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "");
    // The profile's id 42 comes out with an f in front, a form the requests by uid accept.
    EXPECT_EQ(KXPlatform::UID(), "f42");
    EXPECT_EQ(sdk->GrantedPermissions(),
              (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    EXPECT_EQ(sdk->Activations(), 1);
}

TEST_F(KXPlatformTest, FriendListFollowsEveryPageWithPrefixedIds) {
    KXPlatform::Login([](const std::string&) {});
    std::vector<std::string> ids;
    KXPlatform::RequestFriendList([&](const std::string& e, const std::vector<PlatformUserData>* friends) {
        // Inside a callback ASSERT leaves only the callback, here before the list pointer is
        // followed. The ids then stay empty and the check at the end fails.
        ASSERT_EQ(e, "");
        for (const auto& f : *friends) {
            ids.push_back(f.PlatformUID + ":" + f.Name);
        }
    });
    EXPECT_EQ(ids, (std::vector<std::string>{"f7:Ana", "f8:Bo", "f9:Cy"}));
}

TEST_F(KXPlatformTest, NameAndPictureOfAPrefixedUid) {
    KXPlatform::Login([](const std::string&) {});
    std::string uid;
    std::string name;
    KXPlatform::SendRequestNameAndPictureByPlatformUID("f8",
                                                       [&](const std::string& e, const PlatformUserData* u) {
                                                           ASSERT_EQ(e, "");
                                                           uid = u->PlatformUID;
                                                           name = u->Name;
                                                       });
    EXPECT_EQ(uid, "f8");
    EXPECT_EQ(name, "Bo");
}

// A uid names one user; any other text would pick another graph path (another user's data, "/me").
TEST_F(KXPlatformTest, UidsThatAreNotPlatformIdsAreRefusedBeforeTheGraph) {
    KXPlatform::Login([](const std::string&) {});
    // One optional f followed by digits is the accepted form. "ff8" and "8f" break it by a single
    // letter, "f8/friends" and "8?fields=email" would extend the request, and the 33 digits are
    // refused for their length alone.
    const std::vector<std::string> refused = {
        "",      "f",   "me",  "/me", "f8/friends", "8?fields=email",
        "../42", "f 8", "ff8", "8f",  "f-8",        std::string(33, '1')};
    for (const std::string& uid : refused) {
        // Fresh for each uid, so a callback that does not run leaves it empty and cannot pass on
        // the error of the uid before.
        std::string nameError;
        KXPlatform::SendRequestNameByPlatformUID(
            uid, [&](const std::string& e, const std::string&, const std::string&) { nameError = e; });
        EXPECT_EQ(nameError, KXPlatform_Facebook::kBadUidError) << uid;
        std::string pictureError;
        KXPlatform::SendRequestPictureByPlatformUID(
            uid, [&](const std::string& e, std::shared_ptr<const PlatformPicture>) { pictureError = e; });
        EXPECT_EQ(pictureError, KXPlatform_Facebook::kBadUidError) << uid;
    }
    for (const std::string uid : {"f7", "7"}) {
        std::string name = "none";
        // Error and name are joined, so "Ana" matches only if the error is empty, and "none"
        // remains if no callback comes.
        KXPlatform::SendRequestNameByPlatformUID(
            uid, [&](const std::string& e, const std::string&, const std::string& n) { name = e + n; });
        EXPECT_EQ(name, "Ana") << uid;
    }
}

TEST(KXPlatformWithoutObjectTest, CallbacksGetEmptyErrorAndNoData) {
    // Removes any object, whatever ran before.
    KXPlatform::Release();
    bool called = false;
    KXPlatform::RequestMyInfo(
        [&](const std::string& e, const PlatformUserData* u) { called = e.empty() && u == nullptr; });
    EXPECT_TRUE(called);
    EXPECT_EQ(KXPlatform::UID(), "");
    EXPECT_FALSE(KXPlatform::IsLoggedIn());
}

}  // namespace
}  // namespace kx
