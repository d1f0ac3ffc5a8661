#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/input/InputLockerTemplate.h"
#include "app/core/input/KXInputHelper.h"
#include "app/core/input/KXInputLocker.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/ITranslationTable.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/framework/PopupManager.h"
#include "popups/core/helper/IPopupHostService.h"
#include "popups/core/templates/PopupTemplates.h"

namespace kx::testing {

// Texts "text<id>" for every id, so a test can tell which id a popup shows.
class IdTexts : public ITranslationSource, public ITranslationTable {
public:
    // The object is source and table in one, so the returned pointer lives as long as the
    // registered source.
    const ITranslationTable* GetStringTable() const override { return this; }
    std::optional<std::string> GetText(uint32_t id) const override {
        // An override wins; any other id yields a text, so 518914 gives "text518914" and a lookup
        // does not come back empty.
        auto found = overrides.find(id);
        return found != overrides.end() ? found->second : "text" + std::to_string(id);
    }
    std::map<uint32_t, std::string> overrides;
};

// Notes the calls in the order they arrive and performs none of them, so a test can check "quit"
// without ending the process.
class RecordingHost : public IPopupHostService {
public:
    void QuitApplication() override { calls.push_back("quit"); }
    void OpenUrl(const std::string& url) override { calls.push_back("url " + url); }
    void StoreConsentRefused() override { calls.push_back("refused"); }
    std::vector<std::string> calls;
};

// A 720 x 1280 screen with the UI camera at the origin (one UI unit is one pixel), a popup manager on
// the popup parent, the back-key stack and the built-in popup templates. Frames last 0.1 s.
class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine.SetInputHook([] { engine::ui::Input::BeginFrame(); });
        engine::ui::UIRoot::SetScreenSizeOverride(720, 1280);
        ResourceLoader::Init();
        ResourceCache::Clear();
        PopupTemplates::RegisterAll();
        SingletonHelper<ITranslationSource>::SetInstance(&texts);
        SingletonHelper<IPopupHostService>::SetInstance(&host);
        SingletonHelper<KXInputHelper>::CreateComponent(KXInputHelper::NodeName, true);
        uiRoot = engine::Node::Create("UI Root");
        uiRoot->AddComponent<engine::ui::UIRoot>();
        camera = uiRoot->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
        popupParent = uiRoot->CreateChild("PopupParent");
        manager = std::make_unique<PopupManager>();
        manager->Initialize();
        // The manager needs this parent to place popups under; a manager without one refuses to
        // open a request.
        manager->SetRootTransform(popupParent);
    }
    void TearDown() override {
        // The popups go first, while the texts, host and templates they may use are still in
        // place.
        manager->Release();
        manager.reset();
        KXUIGlobalError::DestroyInstance();
        SingletonHelper<ITranslationSource>::SetInstance(nullptr);
        SingletonHelper<IPopupHostService>::SetInstance(nullptr);
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
    }

    void Step(int frames = 1) { backend.Step(frames); }
    // Past the open fade of the built-in templates.
    void Settle() { Step(4); }

    // The input locker on its own node, as the app makes it.
    static KXInputLocker* CreateLocker() {
        InputLockerTemplate::Register();
        SingletonHelper<KXInputLocker>::AttachInstance(KXInputLocker::Create(), KXInputLocker::NodeName);
        return SingletonHelper<KXInputLocker>::Instance();
    }
    static KXInputHelper* BackKeyStack() { return SingletonHelper<KXInputHelper>::Instance(); }
    // The frame after the press gives the back-key stack the chance to handle it before the test
    // looks at the result.
    void PressBack() {
        engine::ui::Input::PressBackKey();
        Step();
    }

    // A missing popup gives null, which Tap then reports as a test failure instead of
    // dereferencing it.
    engine::Node* Find(KXPopupObject* popup, const std::string& path) const {
        return popup == nullptr ? nullptr : popup->GetNode().Find(path);
    }
    // A touch pressed and released at the centre of the node, through the UI camera.
    void Tap(engine::Node* node) {
        // ASSERT_NE returns from Tap alone and not from the calling test, which carries on without
        // the frame a tap normally runs.
        ASSERT_NE(node, nullptr);
        const engine::Vec3 world = node->GetTransform().GetPosition();
        TapScreen(camera->WorldToScreen({world.x, world.y}));
    }
    void TapScreen(engine::ui::Vec2 screen) {
        // Both phases use touch id 1 so that they form one touch, and both come before the frame,
        // so a tap costs exactly 0.1 s of test time.
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, screen);
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, screen);
        Step();
    }

    // Members are destroyed in reverse order: the backend refers to the engine and so must come
    // after it, and the manager comes last so that it goes before the texts and the host.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.1};
    IdTexts texts;
    RecordingHost host;
    engine::Node* uiRoot = nullptr;
    engine::ui::UICamera* camera = nullptr;
    engine::Node* popupParent = nullptr;
    std::unique_ptr<PopupManager> manager;
};

}  // namespace kx::testing
