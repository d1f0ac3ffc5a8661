/*
 * Drives whole scene switches through the manager, frame by frame, and checks them against one log
 * that the frameworks and the load process share. A switch shows the loading screen, releases the
 * old framework, creates and initialises the new one, runs the collected load steps, then starts
 * the frameworks and hides the screen. The log also records the frame of each call, so tests can
 * check timing as well as order. Tests register their frameworks before Start() and then step the
 * engine until loading ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tests/app/core/SceneTestFrameworks.h"

namespace kx {
namespace {

using testing::LifecycleLog;
using testing::RecordingFramework;
using testing::RecordingLoadProcess;
using testing::TestSceneManager;

class SceneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The load process is reached through static members, so its log pointer and durations are
        // set again for each test; otherwise they would still hold the values of the test before.
        RecordingLoadProcess::log = &log;
        RecordingLoadProcess::showSeconds = 0.0f;
        RecordingLoadProcess::hideSeconds = 0.0f;
        engine::SceneManager::ClearRegistrations();
        engine::SceneManager::RegisterScene("boot", [](engine::Scene&) {});
        // Gives every test an active scene to begin from.
        engine::SceneManager::LoadScene("boot");
        manager = engine::Node::Create("SceneFrameworkManager")->AddComponent<TestSceneManager>();
    }
    // Scene builders are kept statically and some capture a test's local variables, so they must
    // not outlive the test.
    void TearDown() override { engine::SceneManager::ClearRegistrations(); }

    // Registers a framework class for the type whose objects log under `name`.
    void Register(SceneType type, const std::string& name, int steps, bool ready = true) {
        manager->RegisterFramework(type, [this, name, steps, ready] {
            auto framework = std::make_unique<RecordingFramework>(name, log, steps, ready);
            // Looked up when the framework is created, not when it is registered, so a test may
            // set the entry at any time before the switch. A name without an entry gets an empty
            // function.
            framework->onStart = onStart[name];
            return framework;
        });
    }
    void AddCommon(int steps) {
        auto common = std::make_unique<RecordingFramework>("common", log, steps);
        // The pointer is taken before the move, because the manager owns the framework afterwards.
        commonFramework = common.get();
        manager->AddSubFramework(std::move(common), nullptr);
    }
    void Start(SceneType type) { manager->Initialize<RecordingLoadProcess>(type, nullptr); }
    // The frame limit makes a load that never ends fail the test's later checks instead of hanging
    // the run.
    void RunUntilLoaded(int maxFrames = 200) {
        for (int i = 0; i < maxFrames && manager->IsLoading(); ++i) {
            backend.Step();
        }
    }
    // Copies the calls logged from the given position on, so a test can remember the log's size
    // and compare just what a later switch adds. The position must not exceed the size.
    std::vector<std::string> CallsFrom(std::size_t first) const {
        return {log.calls.begin() + static_cast<std::ptrdiff_t>(first), log.calls.end()};
    }

    // Declared first: the frameworks log into it until the engine is gone.
    LifecycleLog log;
    // Start routines by framework name, which let a test run its own code inside a framework's
    // start.
    std::map<std::string, std::function<void(RecordingFramework&)>> onStart;
    engine::Engine engine;
    engine::HeadlessBackend backend{engine};
    TestSceneManager* manager = nullptr;
    RecordingFramework* commonFramework = nullptr;
};

TEST_F(SceneSwitchTest, FirstSwitchRunsTheLifecycleInOrder) {
    // Two common steps and one main step make the total of 3 in the progress entries. The common
    // steps run first, and progress goes to the main framework alone.
    AddCommon(2);
    Register(SceneType::InGameData, "main", 1);
    Start(SceneType::InGameData);
    RunUntilLoaded();
    ASSERT_FALSE(manager->IsLoading());
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "common.setup",      "common.initialize", "loading.show",      "main.setup",
                             "main.initialize",   "common.preload",    "common.collect",    "main.collect",
                             "main.progress 0/3", "main.progress 0/3", "main.enumerator",   "common.step0",
                             "main.progress 1/3", "common.step1",      "main.progress 2/3", "main.step0",
                             "main.progress 3/3", "main.complete",     "common.start",      "main.start",
                             "loading.hide"}));
}

TEST_F(SceneSwitchTest, LoadStepsRunOnePerFrame) {
    AddCommon(3);
    Register(SceneType::InGameData, "main", 2);
    Start(SceneType::InGameData);
    RunUntilLoaded();
    const std::vector<std::int64_t> frames = {log.FrameOf("common.step0"), log.FrameOf("common.step1"),
                                              log.FrameOf("common.step2"), log.FrameOf("main.step0"),
                                              log.FrameOf("main.step1")};
    // Consecutive frame numbers show that each step gets a frame of its own, with no gap where the
    // common steps end and the main ones begin.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], frames[i - 1] + 1) << "step " << i;
    }
    EXPECT_GT(log.FrameOf("common.step0"), log.FrameOf("main.enumerator"));
}

TEST_F(SceneSwitchTest, LaterSwitchesCollectNothingFromLoadedSubFrameworks) {
    AddCommon(2);
    Register(SceneType::InGameData, "first", 1);
    Register(SceneType::Tool, "second", 1);
    Start(SceneType::InGameData);
    RunUntilLoaded();
    const std::size_t before = log.calls.size();
    ASSERT_TRUE(manager->NextScene(SceneType::Tool, nullptr, false, LoadingShowType::None));
    RunUntilLoaded();
    // The common framework was loaded by the first switch, so it collects nothing and the total is
    // 1 instead of 3. The old framework is released before the new one is set up.
    EXPECT_EQ(CallsFrom(before),
              (std::vector<std::string>{"loading.show", "first.release", "second.setup", "second.initialize",
                                        "second.collect", "second.progress 0/1", "second.progress 0/1",
                                        "second.enumerator", "second.step0", "second.progress 1/1",
                                        "second.complete", "second.start", "loading.hide"}));
    EXPECT_EQ(log.CountOf("common.start"), 1);
}

TEST_F(SceneSwitchTest, RefusedSwitchesChangeNothing) {
    Register(SceneType::InGameData, "main", 0);
    Start(SceneType::InGameData);
    RunUntilLoaded();
    SceneFramework* current = manager->CurrentFramework();
    const std::size_t before = log.calls.size();
    // Refused because this type is already the current one; the next call is refused because no
    // framework is registered for Login.
    EXPECT_FALSE(manager->NextScene(SceneType::InGameData, nullptr, false, LoadingShowType::None));
    EXPECT_FALSE(manager->NextScene(SceneType::Login, nullptr, false, LoadingShowType::None));
    // A few frames are run so that a switch wrongly started in the background would show up in the
    // log.
    backend.Step(3);
    EXPECT_EQ(manager->CurrentFramework(), current);
    EXPECT_EQ(log.calls.size(), before);

    // The last argument forces a switch to the current type, which releases the framework and
    // builds a new one.
    EXPECT_TRUE(manager->NextScene(SceneType::InGameData, nullptr, false, LoadingShowType::None, true));
    RunUntilLoaded();
    EXPECT_NE(manager->CurrentFramework(), current);
    EXPECT_EQ(log.CountOf("main.setup"), 2);
}

TEST_F(SceneSwitchTest, ShowAnimationWaitsFiveFramesAndTheAnimationBeforeReleasing) {
    RecordingLoadProcess::showSeconds = 0.5f;
    // The framework is registered as not ready, so the load cannot finish and the loading screen
    // stays up.
    Register(SceneType::Intro, "intro", 0, false);
    Start(SceneType::Intro);
    const std::int64_t shown = log.FrameOf("loading.show");
    // The wait before creation takes about 35 frames, 5 for the end-of-frame waits and 30 for the
    // animation, so 60 leave room to spare.
    backend.Step(60);
    const std::int64_t animated = log.FrameOf("loading.showAnimation");
    const std::int64_t created = log.FrameOf("intro.setup");
    EXPECT_EQ(animated, shown + 5);     // five end-of-frame waits, started between frames
    EXPECT_GE(created - animated, 30);  // half a second at 60 frames a second
    // The intro never reports ready: the screen stays, the manager keeps loading.
    EXPECT_EQ(log.CountOf("loading.hide"), 0);
    EXPECT_TRUE(manager->IsLoading());
}

TEST_F(SceneSwitchTest, WithoutShowAnimationTheOldFrameworkGoesInTheCallingFrame) {
    Register(SceneType::InGameData, "first", 0);
    Register(SceneType::Tool, "second", 0);
    Start(SceneType::InGameData);
    RunUntilLoaded();
    // No show animation is asked for, so nothing has to be waited for before the release.
    ASSERT_TRUE(manager->NextScene(SceneType::Tool, nullptr, false, LoadingShowType::HideAnimation));
    // No frame is stepped after NextScene(), so equal frame numbers mean that the release happened
    // inside that call.
    EXPECT_EQ(log.FrameOf("first.release"), engine::Time::GetFrameCount());
    EXPECT_EQ(manager->CurrentFramework()->GetSceneType(), SceneType::Tool);
}

TEST_F(SceneSwitchTest, HideAnimationIsWaitedBeforeTheLoadCompletes) {
    RecordingLoadProcess::hideSeconds = 1.0f;
    Register(SceneType::InGameData, "first", 0);
    Register(SceneType::Tool, "second", 0);
    Start(SceneType::InGameData);
    RunUntilLoaded();
    manager->NextScene(SceneType::Tool, nullptr, false, LoadingShowType::HideAnimation);
    RunUntilLoaded();
    // One second at 60 frames a second gives the 60 frames that must lie between the start of the
    // hide animation and completion.
    EXPECT_GE(log.FrameOf("second.complete") - log.FrameOf("loading.hideAnimation"), 60);
}

// The intro switches on from inside its own start routine, while its load still waits for it to be
// ready; the released framework must stay valid until that call returns and then be freed.
TEST_F(SceneSwitchTest, AFrameworkCanSwitchAwayFromItsOwnStartRoutine) {
    // This runs inside the intro's own start routine, so the framework asking for the switch is
    // the one about to be released.
    onStart["intro"] = [](RecordingFramework& intro) {
        intro.NextScene(SceneType::InField, std::make_shared<DefaultSceneEnterData>(), false,
                        LoadingShowType::HideAnimation);
    };
    AddCommon(1);
    Register(SceneType::Intro, "intro", 1, false);
    Register(SceneType::InField, "field", 1);
    Start(SceneType::Intro);
    // Waits for the hide entry instead of the end of loading. The intro never becomes ready, so
    // the first hide has to come from the field's load.
    for (int i = 0; i < 300 && log.CountOf("loading.hide") == 0; ++i) {
        backend.Step();
    }
    EXPECT_EQ(manager->CurrentFramework()->GetSceneType(), SceneType::InField);
    EXPECT_EQ(log.CountOf("field.start"), 1);
    // Exactly one release: the abandoned load of the intro must not release it a second time.
    EXPECT_EQ(log.CountOf("intro.release"), 1);
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(SceneSwitchTest, UpdatesReachLoadedFrameworksOnly) {
    AddCommon(1);
    Register(SceneType::InGameData, "main", 3);
    Start(SceneType::InGameData);
    // There are 1 + 3 = 4 load steps at one per frame, so two frames cannot finish the load.
    backend.Step(2);
    // The cast holds because the factory registered for this type creates a RecordingFramework.
    auto* main = static_cast<RecordingFramework*>(manager->CurrentFramework());
    EXPECT_EQ(main->updates, 0);
    // Late updates already reach a framework while it loads; ordinary updates wait until it is
    // loaded.
    EXPECT_GT(main->lateUpdates, 0);
    EXPECT_EQ(commonFramework->updates, 0);
    RunUntilLoaded();
    backend.Step();
    EXPECT_GT(main->updates, 0);
    EXPECT_GT(commonFramework->updates, 0);
}

TEST_F(SceneSwitchTest, TheFirstSceneIsNotReloadedWhenActiveButCounts) {
    int builds = 0;
    engine::SceneManager::RegisterScene("other", [&builds](engine::Scene&) { ++builds; });
    engine::SceneManager::RegisterScene("extra", [&builds](engine::Scene&) { ++builds; });
    // Registered directly because Register() has no way to set scene names.
    manager->RegisterFramework(SceneType::InGameData, [this] {
        auto framework = std::make_unique<RecordingFramework>("main", log, 0);
        framework->SetSceneNames("boot", {"", "extra"});
        return framework;
    });
    Start(SceneType::InGameData);
    RunUntilLoaded();
    // Just "extra" is built. "boot" is active already, and the builder registered for it in
    // SetUp() does not touch the counter.
    EXPECT_EQ(builds, 1);
    // "boot" still counts as a finished step, so the total is 2 with "extra"; the empty name adds
    // nothing.
    EXPECT_EQ(log.CountOf("main.progress 1/2"), 1);
    EXPECT_EQ(log.CountOf("main.progress 2/2"), 1);
    EXPECT_NE(engine::SceneManager::GetSceneByName("extra"), nullptr);
}

TEST(SceneFrameworkManagerTest, PauseAndQuitReachTheMainFrameworkFirst) {
    LifecycleLog log;
    engine::Engine engine;
    engine::HeadlessBackend backend(engine);
    RecordingLoadProcess::log = &log;
    auto* manager = engine::Node::Create("m")->AddComponent<KXSceneFrameworkManager>();
    // Just the intro has a factory; the null entries leave the other scenes unknown to the
    // manager.
    manager->SetFrameworkFactories(
        {[&log] { return std::make_unique<RecordingFramework>("intro", log, 0); }, nullptr, nullptr});
    manager->AddSubFramework(std::make_unique<RecordingFramework>("common", log, 0), nullptr);
    manager->Initialize<RecordingLoadProcess>(SceneType::Intro, nullptr);
    backend.Step(20);
    EXPECT_EQ(manager->CurrentSceneType(), SceneType::Intro);
    // There is no factory for InField, so the switch is refused and the intro stays current for
    // the checks below.
    EXPECT_FALSE(manager->NextScene(SceneType::InField, nullptr, false, LoadingShowType::None));
    const std::size_t before = log.calls.size();
    engine.SendApplicationPause(true);
    engine.Shutdown();
    // Compares the first four entries after the mark, since the shutdown may log further calls
    // behind them. Main comes before common for both events.
    EXPECT_EQ(std::vector<std::string>(log.calls.begin() + static_cast<std::ptrdiff_t>(before),
                                       log.calls.begin() + static_cast<std::ptrdiff_t>(before) + 4),
              (std::vector<std::string>{"intro.pause", "common.pause", "intro.quit", "common.quit"}));
}

TEST(SceneFrameworkManagerTest, ToolScenesHandedInCanBeEnteredOneAfterAnother) {
    LifecycleLog log;
    engine::Engine engine;
    engine::HeadlessBackend backend(engine);
    RecordingLoadProcess::log = &log;
    // An earlier test may have left animation times in these static members, which would stretch
    // the switches below.
    RecordingLoadProcess::showSeconds = 0.0f;
    RecordingLoadProcess::hideSeconds = 0.0f;
    const std::vector<SceneType> tools = {SceneType::LoadingEditor, SceneType::ShopEditor,
                                          SceneType::AchievementEditor};
    SceneFrameworkFactories factories;
    factories.Intro = [&log] { return std::make_unique<RecordingFramework>("intro", log, 0); };
    for (SceneType tool : tools) {
        // The tool is captured by value because the loop variable is gone when the factory runs.
        // Its number goes into the log name to keep the frameworks apart.
        factories.Tools[tool] = [&log, tool] {
            return std::make_unique<RecordingFramework>("tool" + std::to_string(static_cast<int>(tool)), log,
                                                        0);
        };
    }
    auto* manager = engine::Node::Create("m")->AddComponent<KXSceneFrameworkManager>();
    manager->SetFrameworkFactories(std::move(factories));
    manager->Initialize<RecordingLoadProcess>(SceneType::Intro, nullptr);
    backend.Step(20);
    ASSERT_EQ(manager->CurrentSceneType(), SceneType::Intro);
    // Each tool is entered from the one before it, and from the intro the first time, so leaving a
    // tool scene is covered too.
    for (SceneType tool : tools) {
        SCOPED_TRACE(static_cast<int>(tool));
        EXPECT_TRUE(manager->NextScene(tool, nullptr, false, LoadingShowType::None));
        // The limit keeps a stuck load from looping forever; the check after the loop looks at the
        // scene that was reached.
        for (int i = 0; i < 200 && manager->IsLoading(); ++i) {
            backend.Step();
        }
        EXPECT_EQ(manager->CurrentSceneType(), tool);
    }
    EXPECT_FALSE(manager->NextScene(SceneType::StageEditor, nullptr, false, LoadingShowType::None))
        << "a tool scene that was not handed in stays unknown";
    // Shuts the engine down while the log and the manager's node still exist, so calls made on
    // quitting have somewhere to go.
    engine.Shutdown();
}

}  // namespace
}  // namespace kx
