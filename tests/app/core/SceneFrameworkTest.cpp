/*
 * Tests a scene framework on its own, without a manager, along with the list of load steps it
 * fills and the naming of scene types. A recording framework stands in for a real one, with its
 * number of load steps given at construction. The cases concentrate on edges: empty names, a
 * callback set late, positions outside the list and an unknown enum value.
 */
#include "app/core/scenes/SceneFramework.h"

#include <gtest/gtest.h>

#include "app/core/scenes/LoadFunctionList.h"
#include "app/core/scenes/SceneType.h"
#include "tests/app/core/SceneTestFrameworks.h"

namespace kx {
namespace {

using testing::LifecycleLog;
using testing::RecordingFramework;

TEST(SceneFrameworkTest, SceneNamesDropEmptyEntriesAndCollectInOrder) {
    LifecycleLog log;
    RecordingFramework framework("f", log, 1);
    framework.SetSceneNames("S", {"", "A", "", "B"});
    LoadFunctionList loads;
    std::vector<std::string> names = {"before"};
    framework.CollectLoads(loads, &names);
    // The collected names are appended after what the caller already had, main scene first, then
    // the additive ones in their given order.
    EXPECT_EQ(names, (std::vector<std::string>{"before", "S", "A", "B"}));
    EXPECT_EQ(loads.Count(), 1);

    // Passing null leaves out the names but still adds the framework's one step, so the shared
    // list grows from 1 to 2.
    framework.CollectLoads(loads, nullptr);
    EXPECT_EQ(loads.Count(), 2);
    framework.Release();
    EXPECT_TRUE(framework.GetAdditiveSceneNames().empty());
}

TEST(SceneFrameworkTest, ReadyCallbackFiresOnReadyOrAtOnceWhenAlreadyReady) {
    LifecycleLog log;
    RecordingFramework framework("f", log, 0);
    int calls = 0;
    framework.SetReadyCallback([&calls] { ++calls; });
    framework.SetReady(false);
    EXPECT_EQ(calls, 0);
    framework.SetReady(true);
    EXPECT_EQ(calls, 1);
    // The framework is already ready, so this runs at once: 1 + 10 = 11. The old callback would
    // have added just 1.
    framework.SetReadyCallback([&calls] { calls += 10; });
    EXPECT_EQ(calls, 11);
    // Initialize() takes back the ready state, so a framework that is used again must report ready
    // anew.
    framework.Initialize(nullptr);
    EXPECT_FALSE(framework.IsReady());
}

TEST(SceneFrameworkTest, WithoutManagerSwitchesAndRoutinesDoNothing) {
    LifecycleLog log;
    RecordingFramework framework("f", log, 0);
    framework.NextScene(SceneType::InField, nullptr, false, LoadingShowType::None);
    EXPECT_FALSE(framework.StartRoutine(engine::Routine{}).IsRunning());
    framework.Tick();
    EXPECT_EQ(framework.updates, 0);  // not loaded
}

TEST(LoadFunctionListTest, GetAtOutsideTheListGivesNone) {
    LoadFunctionList loads;
    loads.Add([](const LoadArguments&) { return engine::Routine{}; });
    loads.AddEntry({});  // no function: not a step
    EXPECT_EQ(loads.Count(), 1);
    EXPECT_NE(loads.GetAt(0), nullptr);
    EXPECT_EQ(loads.GetAt(1), nullptr);
    EXPECT_EQ(loads.GetAt(-1), nullptr);
    // Removing outside the list is ignored, as the unchanged count shows.
    loads.RemoveAt(5);
    EXPECT_EQ(loads.Count(), 1);
    loads.RemoveAt(0);
    EXPECT_EQ(loads.Count(), 0);
}

TEST(SceneTypeTest, NamesAreTheMemberNames) {
    EXPECT_EQ(SceneTypeName(SceneType::InField), "InField");
    EXPECT_EQ(SceneTypeName(SceneType::None), "None");
    // A value without a name is written as its number instead of failing.
    EXPECT_EQ(SceneTypeName(static_cast<SceneType>(77)), "77");
}

}  // namespace
}  // namespace kx
