/*
 * Runs the whole game inside a test: Boot clears the process-wide state, fills in the application
 * info, storage and resource roots, then builds the engine and loads the boot scene. After that
 * nothing moves by itself; Step advances the frames, and the taps, drags and window events each
 * step at least one frame so that the game reacts. The Use, Draw and Paint settings are mostly
 * read by Boot, so they belong before it. Find looks nodes up from the same top-level list that
 * CheckLabels walks after each frame. Quit and Kill both take the engine down, the first with its
 * shutdown and a save of the preferences.
 */
#include "tests/app/support/GameHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameComposition.h"
#include "app/boot/BootFailure.h"
#include "app/core/input/KXInputLocker.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/loading/KXUILoading.h"
#include "app/ui/KXResourceCacheInitializer.h"
#include "app/ui/KXUIRoot.h"
#include "engine/Application.h"
#include "engine/BuildSettings.h"
#include "engine/FilePrefsStorage.h"
#include "engine/Node.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/sdl/SdlEventPump.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/CipherKeyTable.h"
#include "platform/ads/AdsService.h"
#include "platform/mail/SupportMailer.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/OffscreenScreen.h"

namespace kx::testing {
namespace {

// Only an unset variable falls back; one that is set but empty gives an empty path.
std::filesystem::path FromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value != nullptr ? value : fallback);
}

// Everything a fresh process starts with, so that a second boot in one test is a real restart.
void ResetProcessState() {
    // These are statics that outlive an engine. Boot clears them before it sets the application
    // info, the device locale and the scene registrations, because clearing them later would wipe
    // what it had just set.
    engine::SceneManager::ClearRegistrations();
    engine::TemplateRegistry::Clear();
    ResourceCache::Clear();
    AppEnvironment::Reset();
    engine::Application::Reset();
    BootFailure::Reset();
    AdsService::Reset();
    SupportMailer::Reset();
    KXResourceCacheInitializer::SetTotalResourceInitCount(0);
    KXResourceCacheInitializer::SetCurrResourceInitCount(0);
}

// The top-level nodes the game shows things under.
std::vector<engine::Node*> TopNodes() {
    // The order matters to Find, which takes the first active match: the nodes held by the
    // singletons come before the roots of the loaded scenes.
    std::vector<engine::Node*> nodes;
    if (KXUIRoot* root = KXUIRoot::Get()) {
        nodes.push_back(&root->GetNode());
    }
    if (KXUILoading* loading = KXUILoading::Get()) {
        nodes.push_back(&loading->GetNode());
    }
    if (KXUIGlobalError* error = KXUIGlobalError::GetInstance()) {
        nodes.push_back(&error->GetNode());
    }
    if (KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance()) {
        nodes.push_back(&locker->GetNode());
    }
    for (std::size_t s = 0; s < engine::SceneManager::GetSceneCount(); ++s) {
        const engine::Scene* scene = engine::SceneManager::GetSceneAt(s);
        // A null scene ends this loop before its first pass.
        for (std::size_t r = 0; scene != nullptr && r < scene->GetRootCount(); ++r) {
            nodes.push_back(scene->GetRoot(r));
        }
    }
    return nodes;
}

// Walks up to the root and puts each parent's name in front, so D under C under B gives "B/C/D".
std::string PathOf(const engine::Node& node) {
    std::string path = node.GetName();
    for (const engine::Node* parent = node.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        path = parent->GetName() + "/" + path;
    }
    return path;
}

template <class Visit>
void ForEachActive(engine::Node& node, const Visit& visit) {
    // An inactive node ends the walk for its whole subtree. Parents are visited before their
    // children, which DescribeTree needs for its indented order.
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    visit(node);
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        ForEachActive(*node.GetChild(i), visit);
    }
}

}  // namespace

GameHarness::GameHarness(std::filesystem::path dataFolder, FakeDeviceLocale locale)
    : dataFolder_(std::move(dataFolder)), locale_(std::move(locale)) {
    // The environment variables take precedence over the paths compiled in, so a built test can
    // run against folders elsewhere.
    const std::filesystem::path source = FromEnvironment("KX_SOURCE_DIR", KX_SOURCE_DIR);
    const std::filesystem::path build = FromEnvironment("KX_BINARY_DIR", KX_BINARY_DIR);
    roots_ = {source / "assets", build / "assets"};
}

GameHarness::~GameHarness() {
    // Quit comes first because the clock and the locale are members of this object that the
    // running game reaches through global pointers. Those pointers are cleared afterwards so that
    // none outlives the harness.
    Quit();
    AppEnvironment::SetDeviceLocale(nullptr);
    engine::Clock::SetCurrent(nullptr);
}

void GameHarness::UseTextTables() {
    textTables_ = true;
    // This adds to the current roots, so it has to follow UseResourceRoots, which replaces the
    // whole list. The flag set above also makes Boot choose BuildMode::Debug.
    roots_.push_back(FromEnvironment("KX_BINARY_DIR", KX_BINARY_DIR) / "text-tables");
}

void GameHarness::UseScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    // Before Boot the size is only kept, and Boot applies it; with an engine running, the override
    // changes at once.
    if (engine_) {
        engine::ui::UIRoot::SetScreenSizeOverride(width, height);
    }
}

void GameHarness::UseToolMode(SceneType startScene) {
    // Guards against adding the text-table root again on a second call, which then only changes
    // the start scene.
    if (!toolMode_) {
        UseTextTables();
    }
    toolMode_ = true;
    startScene_ = startScene;
}

void GameHarness::Boot() {
    // Booting again on the same harness is a restart: the old game quits and saves its preferences
    // while its own storage is still in place, and the new one opens the same data folder.
    Quit();
    ResetProcessState();
    engine::Clock::SetCurrent(&clock_);
    engine::ApplicationInfo info;
    info.version = "1.2.3";
    info.toolMode = toolMode_;
    info.installMode = engine::InstallMode::DeveloperBuild;
    info.platform = engine::RuntimePlatform::Linux;
    info.persistentDataPath = dataFolder_.string();
    info.localeLanguageCode = locale_.languageCode;
    info.localeId = locale_.languageId;
    info.localeRegion = locale_.deviceRegion;
    engine::Application::SetInfo(info);
    AppEnvironment::SetDeviceLocale(&locale_);
    engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(dataFolder_));
    engine::Resources::SetRoots(roots_);
    std::string error;
    // A failure here returns from Boot with engine_ still empty, and Step then does nothing. The
    // caller itself is not stopped.
    ASSERT_TRUE(engine::BuildSettings::Load("Settings/BuildSettings", &error)) << error;
    // The key table is filled from the build settings, so they must be loaded by now.
    CipherKeyTable::Configure(engine::BuildSettings::Values());
    // A fixed seed makes each boot start from the same random sequence.
    engine::Random::InitState(7);
    engine::ui::UIRoot::SetScreenSizeOverride(screenWidth_, screenHeight_);

    // The engine is made first because the event pump and the backend are both built on a
    // reference to it.
    engine_ = std::make_unique<engine::Engine>();
    // The window's own event pump reads each frame's input, so leaving the window reaches the game the way
    // it does on the desktop.
    events_ = std::make_unique<engine::ui::sdl::SdlEventPump>(*engine_, screenWidth_, screenHeight_);
    engine_->SetInputHook([this] { events_->Pump(); });
    backend_ = std::make_unique<engine::HeadlessBackend>(*engine_, 1.0 / 60.0);
    GameBootSettings settings{textTables_ ? BuildMode::Debug : BuildMode::Release, toolMode_, "1.2.3"};
    settings.AutoPlay = autoPlay_;
    settings.AutoPilot = autoPilot_;
    settings.StartScene = startScene_;
    // Either setting has the pictures painted into the data folder, but only drawFrames_ creates
    // the screen that Step draws to.
    if (drawFrames_ || paintPictures_) {
        settings.PictureFolder = dataFolder_ / "GeneratedArt";
    }
    if (drawFrames_) {
        screen_ = std::make_unique<OffscreenScreen>(screenWidth_, screenHeight_);
    }
    // Registration must come before LoadScene: ResetProcessState emptied the scene table, and the
    // boot scene is looked up by name.
    GameComposition::Register(settings);
    ASSERT_TRUE(engine::SceneManager::LoadScene(GameComposition::BootSceneName));
}

void GameHarness::Quit() {
    if (!engine_) {
        return;
    }
    // Shutdown runs while the backend and the event pump still exist. They are then released ahead
    // of the engine they refer to.
    engine_->Shutdown();
    screen_.reset();
    backend_.reset();
    events_.reset();
    engine_.reset();
    // Saving after the shutdown also keeps preferences that components set while quitting.
    engine::PlayerPrefs::Save();
    KXUIGlobalError::DestroyInstance();
    engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
}

void GameHarness::Kill() {
    // As in Quit, a call without an engine does nothing, so a Quit after a Kill, such as the
    // destructor's, writes nothing more.
    if (!engine_) {
        return;
    }
    // Without the engine's shutdown no component hears the quit; the scenes still go, as the process would.
    screen_.reset();
    backend_.reset();
    events_.reset();
    engine_.reset();
    KXUIGlobalError::DestroyInstance();
    engine::ui::UIRoot::SetScreenSizeOverride(0, 0);
}

void GameHarness::Step(int frames) {
    // Testing engine_ in the condition makes Step harmless before Boot and after Quit. The labels
    // are checked last, so they are judged as the finished frame leaves them.
    for (int i = 0; i < frames && engine_; ++i) {
        backend_->Step();
        if (screen_) {
            screen_->Draw();
        }
        CheckLabels();
    }
}

bool GameHarness::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is asked before each frame and once more after the last, so a maxFrames of 0
    // still asks it once and steps nothing.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        // A failed boot or a requested quit ends the wait now instead of running through the
        // remaining frames.
        if (BootFailure::HasFailed() || engine::Application::IsQuitRequested()) {
            return done();
        }
        Step();
    }
    return done();
}

bool GameHarness::StepUntilScene(SceneType type, int maxFrames) {
    return StepUntil(
        [this, type] {
            const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
            // A matching type is not enough while the manager is still loading; the scene counts
            // as reached when both hold.
            return CurrentScene() == type && manager != nullptr && !manager->IsLoading();
        },
        maxFrames);
}

bool GameHarness::TickTheTerms() {
    constexpr const char* kButtons = "UI Root/PopupParent/UIPopup_Terms/Window/Buttons/";
    // At the backend's 1/60 second per frame, 600 frames are ten seconds of game time, and the 60
    // below are one.
    if (!StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Terms); }, 600)) {
        return false;
    }
    // The popup's opening plays before its boxes take a touch.
    Step(60);
    return Tap(std::string(kButtons) + "TermsTick") && Tap(std::string(kButtons) + "InfoCollectTick");
}

bool GameHarness::AgreeToTheConsent() {
    if (!StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::GDPR); }, 600)) {
        return false;
    }
    // The same one-second wait as for the terms, before the button is tapped.
    Step(60);
    return Tap("UI Root/PopupParent/UIPopup_EUGDPR/Window/Buttons/AppStart/Agree");
}

engine::Node* GameHarness::Find(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string top = path.substr(0, slash);
    for (engine::Node* node : TopNodes()) {
        if (node->GetName() != top) {
            continue;
        }
        // For "UI Root/PopupParent/X" the top is "UI Root" and the rest is "PopupParent/X". When
        // the rest is missing or inactive the search goes on, since another top-level node may
        // have the same name.
        engine::Node* found = slash == std::string::npos ? node : node->Find(path.substr(slash + 1));
        if (found != nullptr && found->IsActiveInHierarchy()) {
            return found;
        }
    }
    return nullptr;
}

bool GameHarness::Tap(const std::string& path) {
    return TapNode(Find(path));
}

bool GameHarness::TapNode(const engine::Node* node) {
    return node != nullptr && TapAt(node->GetTransform().GetPosition());
}

bool GameHarness::TapAt(engine::Vec3 world) {
    // The camera the window sends every touch to.
    engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    if (camera == nullptr) {
        return false;
    }
    const engine::ui::Vec2 screen = camera->WorldToScreen({world.x, world.y});
    // Press and release both arrive before the next frame, under the same touch id. The true
    // returned below says that the touch was sent, not that a node took it.
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, screen);
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, screen);
    Step();
    return true;
}

bool GameHarness::DragAt(engine::Vec3 fromWorld, engine::Vec3 toWorld, int steps) {
    engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    // Refused before the press is sent: fewer than one step would leave a press and a release with
    // no move between them.
    if (camera == nullptr || steps < 1) {
        return false;
    }
    const engine::ui::Vec2 from = camera->WorldToScreen({fromWorld.x, fromWorld.y});
    const engine::ui::Vec2 to = camera->WorldToScreen({toWorld.x, toWorld.y});
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // With 10 steps t runs from 0.1 to 1, so the last move lands on the target before the
        // release. The press, the moves and the release each get a frame, 12 in all.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Moved,
                             {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Step();
    }
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, to);
    Step();
    return true;
}

engine::Vec3 GameHarness::ScreenOf(engine::Vec3 world) const {
    const engine::ui::UICamera* camera = engine::ui::UICamera::GetMain();
    const engine::ui::Vec2 screen = camera ? camera->WorldToScreen({world.x, world.y}) : engine::ui::Vec2{};
    return {screen.x, screen.y, 0};
}

void GameHarness::Pause(bool paused) {
    SendWindowEvent(paused ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void GameHarness::SendWindowEvent(std::uint8_t windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    // The event goes through SDL's own queue, and the input hook that Boot installed pumps it out
    // during the frame below.
    SDL_PushEvent(&event);
    Step();
}

void GameHarness::PressBack() {
    engine::ui::Input::PressBackKey();
    Step();
}

std::string GameHarness::DescribeTree(const std::string& path) const {
    engine::Node* start = Find(path);
    if (start == nullptr) {
        return path + ": none";
    }
    std::string text;
    // The indent is the number of slashes past the start node's own path, two spaces each. From
    // "A/B", the node "A/B/C/D" has "/C/D" left over, so it is indented by four spaces.
    const std::size_t depth = PathOf(*start).size();
    ForEachActive(*start, [&text, depth](engine::Node& node) {
        const std::string full = PathOf(node);
        text += std::string(static_cast<std::size_t>(std::count(
                                full.begin() + static_cast<std::ptrdiff_t>(depth), full.end(), '/')) *
                                2,
                            ' ') +
                node.GetName() + "\n";
    });
    return text;
}

std::string GameHarness::ShownTexts(const std::string& path) const {
    engine::Node* start = Find(path);
    std::string text;
    if (start != nullptr) {
        ForEachActive(*start, [&text](engine::Node& node) {
            if (const auto* label = node.GetComponent<engine::ui::UILabel>()) {
                text += label->GetText() + "\n";
            }
        });
    }
    return text;
}

SceneType GameHarness::CurrentScene() const {
    const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    return manager != nullptr ? manager->CurrentSceneType() : SceneType::None;
}

void GameHarness::CheckLabels() {
    for (engine::Node* top : TopNodes()) {
        ForEachActive(*top, [this](engine::Node& node) {
            const auto* label = node.GetComponent<engine::ui::UILabel>();
            if (label != nullptr && label->GetText().find("[EmptyString]") != std::string::npos) {
                const std::string seen = PathOf(node) + ": " + label->GetText();
                // Path and text together are the key, so a label that keeps a missing text for a
                // hundred frames fails the test once. The list is kept across boots of the same
                // harness, and ADD_FAILURE lets the frames go on.
                if (std::find(emptyTexts_.begin(), emptyTexts_.end(), seen) == emptyTexts_.end()) {
                    emptyTexts_.push_back(seen);
                    ADD_FAILURE() << "label shows a missing text: " << seen;
                }
            }
        });
    }
}

}  // namespace kx::testing
