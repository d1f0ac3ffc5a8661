/*
 * Runs the debug components in a headless engine and checks the text, counters, angles and files
 * they leave behind. A test puts components on new nodes, fills in their public fields and calls
 * backend.Step so that their frame code runs, then asserts on the result. Frame rate settings and
 * application paths are reached through static calls, so the tests that change them reset them at
 * the end. Bool fields such as m_StartTest, m_Save and m_Load act as one-shot switches that the
 * component clears itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FakeClock.h"
#include "engine/FrameRate.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/Input.h"
#include "localserver/save/LocalSaveManager.h"
#include "tests/support/TempFolder.h"
#include "tools/debug/KXFPS.h"
#include "tools/debug/KXTestComboBox.h"
#include "tools/debug/KXTestScript.h"
#include "tools/debug/LocalDataTest.h"
#include "tools/debug/TestLightController.h"
#include "tools/debug/TestRandom.h"

namespace kx {
namespace {

// Brings an angle above 180 into the negative range, so 330 becomes -30 and can be compared with
// limits such as m_MinXAngle. Exactly 180 stays positive.
float Signed(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

class DebugComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetInputHook([] { engine::ui::Input::BeginFrame(); });
    }

    engine::Engine engine;
    // Declared after the engine it refers to, since members are built in order and destroyed in
    // reverse. A step of 0.05 s gives the 20 frames per second that the frame rate test expects.
    engine::HeadlessBackend backend{engine, 0.05};
};

TEST_F(DebugComponentsTest, FrameRateDisplaysAverageTheirFrames) {
    engine::FrameRate::SetVSyncCount(2);
    engine::Node* node = engine::Node::Create("Fps");
    auto* fps = node->AddComponent<KXFPS>();
    auto* checker = node->AddComponent<KXFpsChecker>();
    backend.Step(9);
    EXPECT_EQ(fps->Text(), "") << "not yet ten frames";
    // Now 34 frames have run, past the ten needed for a first average. 1 / 0.05 gives 20.00, and
    // the 2 after V is the count set above.
    backend.Step(25);
    EXPECT_EQ(fps->Text(), "20.00, V : 2");
    EXPECT_EQ(checker->ShownRate(), 20);
    // The vertical sync count is static and would otherwise carry over into later tests.
    engine::FrameRate::Reset();
}

TEST_F(DebugComponentsTest, TheRandomHistogramSortsEveryDrawIntoOneOfItsBuckets) {
    auto* test = engine::Node::Create("Random")->AddComponent<TestRandom>();
    test->m_StartTest = true;
    backend.Step(2);
    EXPECT_FALSE(test->m_StartTest);
    const auto& counters = test->Counters();
    // The 64-bit start value makes accumulate add in 64 bits, because the sum takes the type of
    // that argument. A total equal to kSide squared shows that no draw was lost or counted twice.
    EXPECT_EQ(std::accumulate(counters.begin(), counters.end(), int64_t{0}),
              TestRandom::kSide * TestRandom::kSide);
    // An even spread puts about 10923 of the 65536 draws in each bucket; the 5% tolerance allows
    // about 546 either way, so random noise does not fail the test.
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(static_cast<double>(counters[k]), 65536.0 / 6, 65536.0 / 6 * 0.05) << "bucket " << k;
    }
    // The counter after the six buckets would show a draw that fell outside them.
    EXPECT_EQ(counters[6], 0);
}

TEST_F(DebugComponentsTest, TheLightFollowsTheMouseWithinItsLimits) {
    engine::Node* parent = engine::Node::Create("LightParent");
    engine::Node* light = parent->CreateChild("Light");
    auto* controller = parent->AddComponent<TestLightController>();
    controller->m_LightAngneStrength = 2;
    controller->m_MinXAngle = -30;
    controller->m_MaxXAngle = 10;
    controller->m_MinYAngle = -45;
    controller->m_ManYAngle = 45;
    controller->m_LightTransform = engine::Ref<engine::Node>(light);
    controller->m_LightParentform = engine::Ref<engine::Node>(parent);
    struct Move {
        float dx, dy, lightX, parentY;
    };
    // Up tilts the light down; every angle stops at its limit.
    const Move moves[] = {{5, 5, -10, 10}, {0, 15, -30, 10}, {-40, -10, -10, -45}, {0, 0, -10, -45}};
    // With strength 2 the first move gives x = -10 and y = 10. The second asks for -10 - 30 = -40
    // and stops at -30. The third brings x back by 20 to -10, while y asks for 10 - 80 = -70 and
    // stops at -45. The last has no movement and must keep both angles, so the rows depend on
    // their order.
    for (const Move& move : moves) {
        engine::ui::Input::MoveMouse(move.dx, move.dy);
        backend.Step(1);
        EXPECT_NEAR(Signed(light->GetTransform().GetLocalEulerAngles().x), move.lightX, 0.01f)
            << move.dx << " " << move.dy;
        EXPECT_NEAR(Signed(parent->GetTransform().GetLocalEulerAngles().y), move.parentY, 0.01f)
            << move.dx << " " << move.dy;
    }
}

TEST_F(DebugComponentsTest, TheComboBoxTestSelectsTheStoredEntryAndTellsItsListeners) {
    engine::Node* node = engine::Node::Create("Combo");
    auto* box = node->AddComponent<UIComboBox>();
    auto* test = node->AddComponent<KXTestComboBox>();
    test->m_ComboBox = engine::Ref<UIComboBox>(box);
    ASSERT_EQ(test->Entries().size(), 10u);
    EXPECT_EQ(test->Entries()[3], "Test3");
    test->OnClickTestSetting();
    ASSERT_EQ(box->items.size(), 10u);
    // Set runs the change handler, which has to be in place by now; it turns the chosen entry into
    // its value, 7 for Test7.
    box->Set("Test7");
    EXPECT_EQ(test->SelectedIndex(), 7) << "the change handler keeps the chosen entry's value";
    int heard = 0;
    // Joins after Set, so the count covers just the start click. One call means listeners are told
    // even though Test7 was already the choice.
    engine::ui::EventDelegate::Add(box->onChange, "Heard", [&] { ++heard; });
    test->OnClickTestStart();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(box->IsOpen());
    test->OnClickClear();
    EXPECT_TRUE(box->items.empty());
}

TEST_F(DebugComponentsTest, TheTestScriptShowsTheSpanToItsFixedMoment) {
    // The clock stands exactly twenty minutes before the component's fixed moment, so the span has
    // no odd seconds or milliseconds.
    engine::FakeClock clock(engine::FakeClock::Utc(2017, 3, 4, 0, 0, 26, 544));
    engine::Node* root = engine::Node::Create("UI Root");
    auto* script = root->AddComponent<KXTestScript>();
    script->m_UIRoot = engine::Ref<engine::Node>(root);
    backend.Step(1);
    // 1488586826544 ms is 2017-03-04 00:20:26.544 UTC.
    EXPECT_EQ(script->Text(), "0.00:20:00.000");
    EXPECT_TRUE(script->Popups().IsInitialized());
    // One day plus 3,723,004 ms, which is 1 h 2 min 3.004 s. The minus sign stands once in front
    // and the parts stay positive.
    EXPECT_EQ(KXTestScript::FormatSpan(-(86'400'000LL + 3'723'004)), "-1.01:02:03.004");
}

TEST_F(DebugComponentsTest, TheSaveTimingTestNeverTouchesThePlayersSave) {
    testsupport::TempFolder folder;
    engine::ApplicationInfo info;
    info.persistentDataPath = folder.Path().string();
    engine::Application::SetInfo(info);
    const std::filesystem::path playerSave = folder.Path() / LocalSaveManager::kFolderName;
    std::filesystem::create_directories(playerSave);
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before the component runs.
    std::ofstream(playerSave / "account.zsv") << "the player's account";

    auto* test = engine::Node::Create("LocalData")->AddComponent<LocalDataTest>();
    test->m_Save = true;
    backend.Step(1);
    EXPECT_FALSE(test->m_Save);
    // Loading comes after the save step because it reads back the file which that step wrote.
    test->m_Load = true;
    backend.Step(1);
    EXPECT_FALSE(test->m_Load);
    EXPECT_FALSE(test->SaveManager()->IsLoadFailed()) << "the timed save reads back";
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / LocalDataTest::kFolderName /
                                        LocalSaveManager::kFolderName / "account.zsv"));
    // Comparing the content also catches a save that overwrote the file, which a check for its
    // existence would miss.
    std::ifstream in(playerSave / "account.zsv");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "the player's account");
    engine::Application::Reset();
}

}  // namespace
}  // namespace kx
