/*
 * Takes the editor scene frameworks through their lifecycle without the real scene manager and
 * checks what they build, release and show. Enter plays the manager's part: it initialises a
 * framework, runs the load routines it collects and then its start routine, all on a host
 * component, because routines advance with the engine's frames. The loading editor test also
 * installs a recording screen as the current one and sends messages straight to the framework.
 * Resources and registered templates are shared between tests, so the fixture clears them.
 */
#include <gtest/gtest.h>

#include "app/core/messages/LoadingSimulateDataMessage.h"
#include "app/core/scenes/ILoadingScreen.h"
#include "app/core/scenes/LoadFunctionList.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/TemplateRegistry.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "tools/scenes/EditorPopupFramework.h"
#include "tools/scenes/EditorUiRoot.h"
#include "tools/scenes/LoadingEditorFramework.h"

namespace kx {
namespace {

// Runs routines on a host node, as the scene manager does, frame by frame.
class RoutineHost : public engine::Cloneable<RoutineHost> {};

class ToolScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResourceLoader::Init();
        ResourceCache::Clear();
        // A fresh host for each test. The engine owns the node, so the raw pointer is good for as
        // long as the engine member lives.
        host = engine::Node::Create("Host")->AddComponent<RoutineHost>();
    }
    void TearDown() override {
        ResourceCache::Clear();
        // Templates are registered through static calls and would still be found by the next test
        // under the same path.
        engine::TemplateRegistry::Clear();
    }
    // The framework's lifecycle as the manager runs it: initialise, its load steps one per frame, start.
    void Enter(SceneFramework& framework) {
        framework.Initialize(nullptr);
        LoadFunctionList loads;
        std::vector<std::string> scenes;
        framework.CollectLoads(loads, &scenes);
        // Loads run in list order, with two frames for one before the next starts. A load step
        // entered this way has to finish within those frames, as nothing here waits for it.
        for (int i = 0; i < loads.Count(); ++i) {
            host->StartRoutine(loads.GetAt(i)->Function(loads.GetAt(i)->Arguments));
            backend.Step(2);
        }
        // Started after the loads, since it may use what they built; the tests check IsReady once
        // its two frames have passed.
        host->StartRoutine(framework.RunStartRoutine());
        backend.Step(2);
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.1};
    RoutineHost* host = nullptr;
};

TEST_F(ToolScenesTest, EditorScenesBuildTheirUiRootAndPopupManagerAndBecomeReady) {
    // Both editors are held by their common base, so the same checks cover the shared build and
    // release.
    for (auto framework : std::vector<std::shared_ptr<EditorPopupFramework>>{
             std::make_shared<ShopEditorFramework>(), std::make_shared<AchievementEditorFramework>()}) {
        Enter(*framework);
        EXPECT_TRUE(framework->IsReady());
        ASSERT_NE(framework->UiRoot(), nullptr);
        ASSERT_NE(framework->Popups(), nullptr);
        framework->Release();
        EXPECT_EQ(framework->Popups(), nullptr);
    }
    // The name is empty until Initialize has run, so callers must not ask a new framework for its
    // scene.
    EXPECT_EQ(ShopEditorFramework().GetMainSceneName(), "");
    ShopEditorFramework shop;
    shop.Initialize(nullptr);
    EXPECT_EQ(shop.GetMainSceneName(), "ShopEditor");
}

// Records the views the loading editor asks the loading screen to show.
class RecordingLoadingScreen : public ILoadingScreen {
public:
    void SetLoadingType(LoadingType) override {}
    engine::ui::Color GetBGTextureColor() const override { return {1, 1, 1, 0}; }
    void SetBGTextureColor(const engine::ui::Color&) override {}
    void PlayBGTextureColorEx(const engine::ui::Color&, const engine::ui::Color&, float) override {}
    void ShowSimulatedView(const engine::Node& view) override { shown.push_back(&view); }

    // Plain pointers that own nothing: a recorded view must still be alive when a test looks into
    // it.
    std::vector<const engine::Node*> shown;
};

TEST_F(ToolScenesTest, TheLoadingEditorShowsEachSimulatedViewOnTheLoadingScreen) {
    const std::vector<std::pair<std::string, std::string>> views = {{"Prefab/UI/Loading/ViewA", "A"},
                                                                    {"Prefab/UI/Loading/ViewB", "B"}};
    for (const auto& [path, mark] : views) {
        // The mark is captured by value because the builder runs later, when the message arrives
        // and this loop is over. The child it names tells one view from the other.
        engine::TemplateRegistry::Register(path, [mark](engine::Node& root) { root.CreateChild(mark); });
    }
    RecordingLoadingScreen screen;
    // Set before the framework is entered, so that the framework finds this screen for the whole
    // of its life.
    ILoadingScreen::SetCurrent(&screen);
    LoadingEditorFramework framework;
    Enter(framework);
    ASSERT_TRUE(framework.IsReady());
    for (const auto& [path, mark] : views) {
        auto message = std::make_shared<LoadingSimulateDataMessage>();
        message->TemplatePath = path;
        // No step follows, so the view has to be built and handed to the screen within this call.
        framework.OnMessageProc(message);
        ASSERT_FALSE(screen.shown.empty()) << path;
        EXPECT_NE(screen.shown.back()->Find(mark), nullptr) << path;
    }
    auto missing = std::make_shared<LoadingSimulateDataMessage>();
    missing->TemplatePath = "Prefab/UI/Loading/Nowhere";
    framework.OnMessageProc(missing);
    // The count stays at the two views shown before, so the failed lookup neither adds a view nor
    // passes an empty one.
    EXPECT_EQ(screen.shown.size(), views.size()) << "a template that does not exist shows nothing";
    framework.Release();
    // The screen is a local object; the static pointer must be cleared before it goes out of
    // scope.
    ILoadingScreen::SetCurrent(nullptr);
}

}  // namespace
}  // namespace kx
