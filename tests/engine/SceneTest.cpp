/*
 * Loads scenes alone, additively and asynchronously, and checks which nodes live on and which
 * scene is active. Each registered scene builds one root node named after it, whose Recorder
 * writes its callbacks into the fixture's log under the scene's name. Tests can therefore find a
 * scene by its root and read the order of events from the log.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Log.h"

namespace engine::testing {
namespace {

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registrations belong to SceneManager rather than to the fixture, so ones left by another
        // test are dropped first.
        SceneManager::ClearRegistrations();
        for (const char* name : {"05.Scene_Intro", "30.Scene_InField", "Overlay"}) {
            // The captured name points to a string literal and stays valid for as long as the
            // callback is kept.
            SceneManager::RegisterScene(name, [this, name](Scene&) {
                Node::Create(std::string(name) + ".root")->AddComponent<Recorder>(&log, name);
            });
        }
    }
    // The callbacks capture this fixture and must not outlive it.
    void TearDown() override { SceneManager::ClearRegistrations(); }
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsSurvivors) {
    ASSERT_TRUE(SceneManager::LoadScene("05.Scene_Intro"));
    Node* keeper = Node::Create("keeper");
    // The mark is set on the child, but survival goes by the whole tree: the root above it is kept
    // too.
    keeper->CreateChild("child")->SetSurviveSceneLoad(true);
    Ref<Node> introRoot(SceneManager::GetActiveScene()->Find("05.Scene_Intro.root"));
    ASSERT_TRUE(introRoot);
    ASSERT_TRUE(SceneManager::LoadScene("30.Scene_InField", LoadSceneMode::Single));
    EXPECT_FALSE(introRoot);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_TRUE(keeper->SurvivesSceneLoad());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "30.Scene_InField");
    EXPECT_EQ(SceneManager::GetSceneCount(), 1u);
    // Compares just the first four entries; those of the newly loaded scene come after them.
    EXPECT_EQ((std::vector<std::string>{log.begin(), log.begin() + 4}),
              (std::vector<std::string>{"05.Scene_Intro.Awake", "05.Scene_Intro.OnEnable",
                                        "05.Scene_Intro.OnDisable", "05.Scene_Intro.OnDestroy"}));
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndItsNodes) {
    SceneManager::LoadScene("05.Scene_Intro");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "05.Scene_Intro");
    EXPECT_EQ(SceneManager::GetSceneCount(), 2u);
    ASSERT_NE(SceneManager::GetSceneByName("Overlay"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("Overlay")->Find("Overlay.root"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("05.Scene_Intro")->Find("05.Scene_Intro.root"), nullptr);
    // A new node goes to the active scene, not to the one loaded last.
    Node::Create("later");
    EXPECT_NE(SceneManager::GetActiveScene()->Find("later"), nullptr);
}

TEST_F(SceneTest, AsyncLoadEndsInTheNextFrame) {
    auto operation = SceneManager::LoadSceneAsync("30.Scene_InField");
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "");
    Step();
    EXPECT_TRUE(operation->Succeeded());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "30.Scene_InField");
    // The scene's components start in the frame that loaded it.
    EXPECT_EQ(log.back(), "30.Scene_InField.LateUpdate");
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithItsName) {
    std::string logged;
    Log::SetSink([&](LogLevel, std::string_view message) { logged = message; });
    EXPECT_FALSE(SceneManager::LoadScene("99.Missing"));
    // A refused load still gives an operation, already done and failed, so a caller can read the
    // error without waiting a frame.
    auto operation = SceneManager::LoadSceneAsync("99.Missing");
    Log::SetSink({});
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Succeeded());
    EXPECT_NE(operation->GetError().find("99.Missing"), std::string::npos);
    EXPECT_NE(logged.find("99.Missing"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
