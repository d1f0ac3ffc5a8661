/*
 * Sets up a headless player, screen and input for the tutorial tests and gives them short helpers
 * to act and to look. Tutorial rows go into the in-memory tables first, then Boot() logs a new
 * account in and initialises the manager, and a reported start condition followed by Step() gets a
 * tutorial running. Taps travel through the UI camera and run a frame, after which the helpers
 * read the overlay, the manager or the save. SetUp() changes process-wide state such as
 * singletons, the log sink and the screen size, which TearDown() has to undo for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/input/InputLockerTemplate.h"
#include "app/core/input/KXInputHelper.h"
#include "app/core/input/KXInputLocker.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/messaging/MessageReceiver.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/server/ServerRequestApi.h"
#include "popups/tutorial/data/TutorialStepFiles.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "popups/tutorial/overlay/TutorialMainTemplate.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/ITableFileSource.h"
#include "tests/localserver/ServerTestSupport.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx::testing {

// Table files held in memory, by path.
class MemoryTableFiles : public ITableFileSource {
public:
    // Hands out a copy of the bytes. An unknown path gives nullopt, while a stored empty file
    // gives an empty vector.
    std::optional<std::vector<uint8_t>> Read(const std::string& path) override {
        auto found = files.find(path);
        return found != files.end() ? std::optional(found->second) : std::nullopt;
    }
    std::map<std::string, std::vector<uint8_t>> files;
};

// Keeps the kinds of the bus messages it was registered for, as they arrive.
class MessageRecorder : public MessageReceiver {
public:
    // The whole message is kept, so a test can cast it to its concrete type and read its fields
    // later.
    void OnMessageProc(const BusMessagePtr& message) override { messages.push_back(message); }
    std::vector<BusMessagePtr> messages;
};

// The constructor is not explicit, so steps can be written as brace lists with the tail left out:
// {SwapBlock} has neither balloon nor indicator, and {SwapBlock, "Swap here.", "", 0, 1.5f} has a
// balloon and a delay of 1.5 s.
struct StepSetup {
    StepSetup(TutorialActionType kind, std::string dialog = "", std::string target = "", int32_t value1 = 0,
              float delayShow = 0)
        : kind(kind),
          dialog(std::move(dialog)),
          target(std::move(target)),
          value1(value1),
          delayShow(delayShow) {}

    TutorialActionType kind = TutorialActionType::ClickOperator;
    // Left empty, the operator is not shown.
    std::string dialog;
    // Non-empty: the indicator lifts the focus objects of that name.
    std::string target;
    // Becomes the step's CompleteValue1, which end-turn steps compare with the reported value.
    int32_t value1 = 0;
    float delayShow = 0;
};

// A player with a fresh save on a 720 x 1280 screen (one UI unit per pixel, the UI camera at the origin),
// the back-key stack, the input locker and the tutorial overlay's template. Frames last 0.1 s. Each test
// adds its own tutorials, then boots the account and the scene's tutorial manager.
class TutorialFixture : public test::ServerFixture {
protected:
    void SetUp() override {
        // The singleton points at a member of this fixture, so TearDown() has to clear it before
        // the member is destroyed.
        SingletonHelper<MessageDispatcher>::SetInstance(&dispatcher);
        dispatcher.Init();
        engine.SetInputHook([] { engine::ui::Input::BeginFrame(); });
        engine::ui::UIRoot::SetScreenSizeOverride(720, 1280);
        ResourceLoader::Init();
        ResourceCache::Clear();
        // Registered for each test anew, because TearDown() clears the template registry.
        TutorialMainTemplate::Register();
        InputLockerTemplate::Register();
        SingletonHelper<KXInputHelper>::CreateComponent(KXInputHelper::NodeName, true);
        SingletonHelper<KXInputLocker>::AttachInstance(KXInputLocker::Create(), KXInputLocker::NodeName);
        uiRoot = engine::Node::Create("UI Root");
        uiRoot->AddComponent<engine::ui::UIRoot>();
        camera = uiRoot->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
        screen = uiRoot->CreateChild("Screen");
        screen->AddComponent<engine::ui::UIPanel>();
        tutorialParent = uiRoot->CreateChild("TutorialParent");
        // Leaves no rows but those the test adds, so no other tutorial can answer a start
        // condition.
        tables.tutorials.Datas.clear();
        // Collects the texts of error level and drops the rest. The sink captures this, so it must
        // not outlive the fixture.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        // The manager goes first, while the dispatcher, the templates and the screen are still in
        // place.
        manager.Release();
        SingletonHelper<MessageDispatcher>::SetInstance(nullptr);
        engine::Log::SetSink(nullptr);
        // Drops a source a test may have set, which can be an object local to that test.
        TutorialStepFiles::SetSource(nullptr);
        AppEnvironment::TableLoadType = BuildMode::Debug;
        // A test that ends while a step still slows the game would otherwise slow the tests after
        // it.
        TimeHelper::SetTimeScale(1);
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
    }

    // Both the operator and the indicator data are created for every step, and IsShow decides what
    // appears. {ClickButton, "Tap the shop.", "X"} shows both; {SwapBlock} shows neither.
    static std::unique_ptr<KXTutorialSequenceData> MakeStep(const StepSetup& setup) {
        auto step = std::make_unique<KXTutorialSequenceData>();
        step->CompleteType = setup.kind;
        step->CompleteValue1 = setup.value1;
        step->DelayShowTime = setup.delayShow;
        step->OperatorData = std::make_unique<KXTutorialSequenceOperatorData>();
        step->OperatorData->IsShow = !setup.dialog.empty();
        step->OperatorData->Dialog = setup.dialog;
        // Only an operator step catches taps anywhere; the others let the hole through.
        step->OperatorData->IsActiveColliderBG = setup.kind == TutorialActionType::ClickOperator;
        step->IndicatorData = std::make_unique<KXTutorialSequenceIndicatorData>();
        step->IndicatorData->IsShow = !setup.target.empty();
        step->IndicatorData->ShapeType = TutorialIndicatorType::Target;
        step->IndicatorData->TargetName = setup.target;
        // With the 100 x 100 buttons of AddButton(), a hole of 120 leaves 10 units on each side of
        // a centred target.
        step->IndicatorData->ColliderSizeX = 120;
        step->IndicatorData->ColliderSizeY = 120;
        return step;
    }

    // Returns the stored row so a test can adjust it, preferably before Boot() and the start
    // condition, as a field step may begin at once. The table holds pointers, so the reference
    // stays valid when more rows are added.
    KXTutorialData& AddTutorial(uint32_t uid, TutorialCompleteSendType send,
                                TutorialStartConditionType condition, uint32_t value1,
                                const std::vector<StepSetup>& steps) {
        auto row = std::make_unique<KXTutorialData>();
        row->UID = uid;
        row->CompleteSendType = send;
        row->StartConditionData = std::make_unique<KXTutorialStartConditionData>();
        row->StartConditionData->TutorialStartConditionType = condition;
        row->StartConditionData->Value1 = value1;
        // The order of the setups is the order of the steps, counted from 0 by SequenceIndex().
        for (const StepSetup& setup : steps) {
            row->SequenceDataList.push_back(MakeStep(setup));
        }
        tables.tutorials.Datas.push_back(std::move(row));
        return *tables.tutorials.Datas.back();
    }

    // A new account logged in.
    void CreateAccount() {
        UserDataStore::Instance()->Reset();
        // The log-in is sent from the answer to the account request, so it cannot come before the
        // account exists.
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
        save().Tick();
    }
    // A new account, and the scene's manager on the tutorial parent, ticked by Step.
    void Boot() {
        CreateAccount();
        // Comes after the log-in, so the manager starts on the state of a logged-in player.
        manager.Initialize(tutorialParent);
        tickManager = true;
    }
    // The process killed and started again: the save read back from its file, the state rebuilt by the
    // log-in, a new manager.
    void Reboot() {
        // No account is created here, so completed tutorials have to come from the save.
        // tickManager is left as it was: after a Boot() the new manager is ticked by Step() as
        // well.
        manager.Release();
        UserDataStore::Instance()->Release();
        UserDataStore::Destroy();
        save().Release();
        save().Init();
        save().Load();
        UserDataStore::Create().Init();
        UserDataStore::Instance()->Reset();
        ServerRequestApi::Login(nullptr);
        manager.Initialize(tutorialParent);
    }
    // The level is passed as the condition's first value, the one AddTutorial() stores as Value1;
    // the field tests use 3 for both. A Step() follows before the running tutorial is read.
    void EnterField(uint32_t bestLevel) {
        manager.ReportStartCondition(TutorialStartConditionType::EnterField, bestLevel, 0, 0, 0);
    }

    // Frames of 0.1 s with the manager ticked in each, as the scene does.
    void Step(int frames = 1) {
        // The engine's frame comes first, then the bus, then the manager. Step(12) is 1.2 s.
        for (int i = 0; i < frames; ++i) {
            backend.Step(1);
            dispatcher.Tick();
            if (tickManager) {
                manager.Tick();
            }
        }
    }

    // A game button on the screen below the overlay; taps on it are counted.
    engine::Node* AddButton(const std::string& name, float x, float y, const std::string& focusName = "") {
        // Buttons of the same name share one counter, since the clicks are kept by name.
        engine::Node* node = screen->CreateChild(name);
        node->GetTransform().SetLocalPosition({x, y, 0});
        auto* sprite = node->AddComponent<engine::ui::UISprite>();
        sprite->SetDimensions(100, 100);
        node->AddComponent<engine::ui::BoxCollider>();
        engine::ui::UIEventListener::Get(*node)->onClick = [this, name](engine::Node&) { ++clicks[name]; };
        if (!focusName.empty()) {
            node->AddComponent<KXTutorialFocusObject>()->m_FocusObjectName = focusName;
        }
        return node;
    }

    // On a null node the ASSERT fails the test but returns from this helper alone, so the caller
    // carries on.
    void Tap(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec3 world = node->GetTransform().GetPosition();
        TapAt(world.x, world.y);
    }
    // Press and release fall on the same point, with no move between. The frame that follows
    // counts in timed tests: each tap costs 0.1 s.
    void TapAt(float x, float y) {
        const engine::ui::Vec2 point = camera->WorldToScreen({x, y});
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, point);
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, point);
        Step();
    }
    void PressBack() {
        engine::ui::Input::PressBackKey();
        Step();
    }

    KXTutorialMainUI* Overlay() const { return manager.Overlay(); }
    // Null when there is no overlay or no such path. Shows() then answers false, the same as for a
    // hidden part, so a changed path has to be updated in the tests as well.
    engine::Node* OverlayPart(const std::string& path) const {
        return Overlay() != nullptr ? Overlay()->GetNode().Find(path) : nullptr;
    }
    bool Shows(const std::string& path) const {
        const engine::Node* node = OverlayPart(path);
        return node != nullptr && node->IsActiveInHierarchy();
    }
    // 0 stands for no running tutorial, so test rows need a UID above 0.
    uint32_t RunningId() const {
        return manager.CurrentTutorial() != nullptr ? manager.CurrentTutorial()->UID : 0;
    }
    // A tutorial without an entry reads as Ing, just like one that has an entry in that state.
    TutorialState StateOf(uint32_t uid) {
        TutorialProgressEntry* entry = tutorialState().FindEntry(uid);
        return entry != nullptr ? entry->GetState() : TutorialState::Ing;
    }
    // Looks in the save's account data, not in the live tutorial state that StateOf() reads.
    bool IsSavedComplete(uint32_t uid) const {
        const auto& ids = save().GetAccount().TutorialData.CompleteTutorialIDList;
        return std::find(ids.begin(), ids.end(), uid) != ids.end();
    }
    static KXInputLocker& Locker() { return *SingletonHelper<KXInputLocker>::Instance(); }

    MessageDispatcher dispatcher;
    // Declared before the backend, which is built on a reference to it, and so destroyed after it.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.1};
    engine::Node* uiRoot = nullptr;
    engine::ui::UICamera* camera = nullptr;
    engine::Node* screen = nullptr;
    engine::Node* tutorialParent = nullptr;
    TutorialManager manager;
    // Set by Boot(). It stays false in tests whose manager is made by the in-game adapter.
    bool tickManager = false;
    std::map<std::string, int> clicks;
    std::vector<std::string> errors;
};

}  // namespace kx::testing
