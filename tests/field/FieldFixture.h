/*
 * Builds a headless field scene for tests: a test seeds the account, calls EnterField, touches the
 * screen and then reads widgets, popups and save data. Touches go straight to the UI camera, while
 * time passes through Step, which moves the engine, then the message bus, then the loaded
 * framework. The bus and the texts are fixture members that game code reaches through singletons,
 * so SetUp installs them and TearDown takes them out again. Account and land values belong before
 * EnterField when the first frame has to show them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/core/input/KXInputHelper.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "field/buildings/KXUIBuildingObject.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/lands/KXUILandInfo.h"
#include "field/lands/KXUILandInfoObject.h"
#include "field/main/KXUIFieldMain.h"
#include "field/popups/FieldPopupTemplates.h"
#include "field/scene/FieldFramework.h"
#include "field/scene/FieldSceneController.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingameui/effects/UIEffectPool.h"
#include "ingameui/effects/templates/EffectTemplates.h"
#include "popups/core/dialogs/KXPopup_CommonAutoHide.h"
#include "popups/core/framework/PopupManager.h"
#include "popups/core/templates/PopupTemplates.h"
#include "tests/localserver/RulesTestSupport.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx::test {

// Runs load steps and start routines the way the load process does: each on this host, a frame apart.
class RoutineHost : public engine::Cloneable<RoutineHost> {};

// A logged-in account on the server's small tables, a headless engine stepping 0.1 s frames, a UI root
// with its camera, the message bus and the field framework loaded as the scene manager would load it.
class FieldFixture : public RulesFixture {
protected:
    void SetUp() override {
        engine.SetInputHook([] { engine::ui::Input::BeginFrame(); });
        // Fixed before the UI root is made, so that touch positions and edge checks do not depend
        // on the machine.
        engine::ui::UIRoot::SetScreenSizeOverride(720, 1280);
        ResourceLoader::Init();
        // The cache is static and outlives a test, so it is emptied on the way in as well as in
        // TearDown.
        ResourceCache::Clear();
        PopupTemplates::RegisterAll();
        FieldPopupTemplates::RegisterAll();
        // The goods bar's flights are effects, pooled as the boot pools them.
        EffectTemplates::Register();
        // The singleton gets the address of a fixture member, so TearDown has to null it before
        // the member dies. These texts read "text" plus the id.
        SingletonHelper<ITranslationSource>::SetInstance(&texts);
        SingletonHelper<KXInputHelper>::CreateComponent(KXInputHelper::NodeName, true);
        Node* root = engine::Node::Create("UI Root");
        root->AddComponent<engine::ui::UIRoot>();
        camera = root->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
        Node* effectPool = root->CreateChild("EffectPool");
        effectPool->SetActive(false);
        UIEffectPool::Init(effectPool);
        popups.Initialize();
        popups.SetRootTransform(root->CreateChild("PopupParent"));
        host = engine::Node::Create("Host")->AddComponent<RoutineHost>();
        // Initialised before it is published, so nobody reaches a bus that is not set up.
        dispatcher.Init();
        SingletonHelper<MessageDispatcher>::SetInstance(&dispatcher);
        StartAccount();
        KXUIGoodsInfo::Create();
    }
    void TearDown() override {
        // A test may never enter the field, or may have reset the framework itself. If present it
        // is released first, while the popups, goods bar, effect pool and bus it ran with still
        // exist.
        if (framework) {
            framework->Release();
        }
        popups.Release();
        KXUIGoodsInfo::Release();
        UIEffectPool::Shutdown();
        SingletonHelper<ITranslationSource>::SetInstance(nullptr);
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        KXUIFieldMain::FreeInstance();
        // Comes after the releases above, which thus still run with a bus in place.
        SingletonHelper<MessageDispatcher>::SetInstance(nullptr);
        engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
    }

    using Node = engine::Node;

    // The field framework through its load steps and start routine.
    void EnterField(SceneEnterDataPtr data = nullptr) {
        framework = std::make_unique<FieldFramework>();
        framework->Initialize(std::move(data));
        LoadFunctionList loads;
        framework->CollectLoads(loads, nullptr);
        // Entries start in list order with one Step each: three entries and the start routine take
        // four frames, or 0.4 s. A routine that needs longer is still running when this method
        // returns.
        for (int i = 0; i < loads.Count(); ++i) {
            const LoadFunctionEntry* entry = loads.GetAt(i);
            host->StartRoutine(entry->Function(entry->Arguments));
            Step();
        }
        host->StartRoutine(framework->RunStartRoutine());
        Step();
    }
    // Frames of the field: the bus, then the framework.
    // Frames until the goods bar's flights have all landed; false after 600.
    bool StepUntilFlightsLand() {
        // The count is read before each frame, so with nothing in flight no time passes. The limit
        // is 60 s of 0.1 s frames and ends the wait for a flight that never lands.
        for (int frame = 0; frame < 600 && KXUIGoodsInfo::Get()->GetRunningFlightCount() > 0; ++frame) {
            Step();
        }
        return KXUIGoodsInfo::Get()->GetRunningFlightCount() == 0;
    }
    // The IsLoaded check lets EnterField use this method while the framework is still loading;
    // those frames reach the engine and the bus alone.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            backend.Step();
            dispatcher.Tick();
            if (framework && framework->IsLoaded()) {
                framework->Tick();
            }
        }
    }

    // These helpers dereference without a check, so they need EnterField first and a land id that
    // the land list knows.
    KXUIFieldMain& Main() { return *KXUIFieldMain::Get(); }
    // Land ids count from 1 while LandDataList and SavedGrades count from 0: land 2 is
    // SavedGrades()[1].
    KXUILandInfoObject& Cell(int32_t landId) { return *Main().m_UILandInfo->GetLandObjectByLandID(landId); }
    KXUIBuildingObject& BuildingOn(int32_t landId) { return *Cell(landId).m_BuildingObject; }
    engine::ui::Vec2 ScreenOf(engine::Vec3 world) const { return camera->WorldToScreen({world.x, world.y}); }
    engine::ui::Vec2 ScreenOfLand(int32_t landId) {
        return ScreenOf(Cell(landId).GetTransform().GetPosition());
    }

    // Both phases hit one point with no move between them, and no frame passes, so a test can look
    // at the state between the touch and the next Step.
    void Tap(engine::ui::Vec2 screen) {
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began, screen);
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, screen);
    }
    void TapLand(int32_t landId) { Tap(ScreenOfLand(landId)); }
    void Drag(engine::ui::Vec2 from, engine::ui::Vec2 to) {
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Began, from);
        for (int step = 1; step <= 4; ++step) {
            // From x 0 to 100 the moves go to 25, 50, 75 and 100, so the touch is already on the
            // target when it ends.
            const float t = static_cast<float>(step) / 4;
            camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Moved,
                                 {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        camera->ProcessTouch(0, engine::ui::UICamera::TouchPhase::Ended, to);
    }
    void DragLand(int32_t fromLand, int32_t toLand) { Drag(ScreenOfLand(fromLand), ScreenOfLand(toLand)); }

    // Saved land ids with the building grade on them (-1: none).
    std::vector<int32_t> SavedGrades() {
        // Reads the save and not the cells, so a purchase shows here before its flight lands.
        // kBuilding001 itself is grade 0, drawn as level 1.
        std::vector<int32_t> grades;
        for (const KXLocalLandData& land : savedUser().LandDataList) {
            grades.push_back(land.BuildingID == 0 ? -1
                                                  : static_cast<int32_t>(land.BuildingID - kBuilding001));
        }
        return grades;
    }

    // The popup of that kind when it is shown; none otherwise.
    template <class T>
    T* Shown(PopupKind kind) {
        return popups.IsShown(kind) ? dynamic_cast<T*>(popups.GetPopup(kind)) : nullptr;
    }
    std::string ToastText() {
        // Empty when no toast is shown and also when its label is unset.
        auto* toast = Shown<KXPopup_CommonAutoHide>(PopupKind::CommonAutoHide);
        return toast && toast->m_ContextLabel.Get() ? toast->m_ContextLabel.Get()->GetText() : std::string();
    }
    void TapNode(const Node* node) {
        // A failed ASSERT leaves only this method; the calling test goes on with the failure
        // recorded.
        ASSERT_NE(node, nullptr);
        Tap(ScreenOf(node->GetTransform().GetPosition()));
    }

    // Members are built in this order and destroyed in reverse: the backend needs the engine
    // first, and the framework dies before everything it used.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.1};
    MessageDispatcher dispatcher;
    testing::IdTexts texts;
    PopupManager popups;
    // Camera and host are borrowed; their nodes, made in SetUp, hold the components.
    engine::ui::UICamera* camera = nullptr;
    RoutineHost* host = nullptr;
    std::unique_ptr<FieldFramework> framework;
};

}  // namespace kx::test
