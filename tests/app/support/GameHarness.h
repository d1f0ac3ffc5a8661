#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/scenes/SceneType.h"
#include "engine/Engine.h"
#include "engine/FakeClock.h"
#include "engine/HeadlessBackend.h"
#include "engine/Math.h"
#include "foundation/env/IDeviceLocale.h"

namespace engine {
class Node;
}
namespace engine::ui::sdl {
class SdlEventPump;
}

namespace kx::testing {

class OffscreenScreen;

// The device's answers about where it is and what it speaks.
struct FakeDeviceLocale : IDeviceLocale {
    std::string telephoneRegion = "KR";
    std::string deviceRegion = "KR";
    std::string languageCode = "ko";
    std::string languageId = "ko_kr";

    std::string TelephoneRegion() const override { return telephoneRegion; }
    std::string DeviceRegion() const override { return deviceRegion; }
    std::string LanguageCode() const override { return languageCode; }
    std::string LanguageId() const override { return languageId; }
    std::string CurrencySymbol() const override { return "\xE2\x82\xA9"; }
};

// A device in the United States speaking English: neither the terms nor the consent are asked.
inline FakeDeviceLocale EnglishInTheUs() {
    FakeDeviceLocale locale;
    locale.telephoneRegion = "US";
    locale.deviceRegion = "US";
    locale.languageCode = "en";
    locale.languageId = "en_us";
    return locale;
}

// A Korean speaker in Germany: the Korean terms and then the EU consent are asked.
inline FakeDeviceLocale KoreanInGermany() {
    FakeDeviceLocale locale;
    locale.telephoneRegion = "DE";
    locale.deviceRegion = "DE";
    return locale;
}

// Boots the real composition of the game headless in a data folder of its own, with a fake clock and the
// build's assets, steps frames, and taps nodes through the UI camera that draws them. Every step checks
// the shown labels: a text with "[EmptyString]" fails the test that runs it.
class GameHarness {
public:
    explicit GameHarness(std::filesystem::path dataFolder, FakeDeviceLocale locale = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;

    // Resources are read from these roots instead of the build's (a test's damaged copy).
    void UseResourceRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
    // The text tables of data/ instead of the binary ones the build makes.
    void UseTextTables();
    // The auto-play advisor plays every stage instead of the player (the taps stay the test's).
    void UseAutoPlay() { autoPlay_ = true; }
    // As `kxgame --autoplay`: the advisor plays the stages and the auto-pilot answers the screens.
    void UseAutoPilot() { autoPlay_ = autoPilot_ = true; }
    // A developer build: tool mode on (with the text tables it reads), starting in the given scene.
    void UseToolMode(SceneType startScene = SceneType::Intro);
    // The pictures are painted at boot and every stepped frame is drawn by the software renderer, as in
    // the window, so a sprite without a picture is logged.
    void DrawFrames() { drawFrames_ = true; }
    // The device's screen in pixels (720 x 1280 unless set), as the window or the phone has it.
    void UseScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // The pictures are painted at boot, but frames are not drawn: for tests that shoot a few screenshots.
    void PaintPictures() { paintPictures_ = true; }
    // Loads the boot scene; the game then runs as frames are stepped.
    void Boot();
    // The application quits: quit calls to every component, then every scene and service goes.
    void Quit();
    // The process is killed: no quit call reaches the game and nothing more is written; what the game had
    // already written stays for the next boot.
    void Kill();

    void Step(int frames = 1);
    // Steps until `done` answers true; false when `maxFrames` ran first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000);
    bool StepUntilScene(SceneType type, int maxFrames = 2000);
    // A new player's answers at the first start, as the popups show them: both boxes of the terms ticked;
    // the consent agreed to. False when the popup never showed or a box was not there to tap.
    bool TickTheTerms();
    bool AgreeToTheConsent();

    // A node by path from a top-level node ("UI Root/PopupParent/..."), in the loaded scenes or among
    // the nodes that survive scene loads; none when there is none or it is inactive.
    engine::Node* Find(const std::string& path) const;
    // Presses and releases a touch at the node's centre through the UI camera the window sends touches
    // to; false when the node or the camera is missing.
    bool Tap(const std::string& path);
    bool TapNode(const engine::Node* node);
    // Presses and releases a touch at that world position through the same camera.
    bool TapAt(engine::Vec3 world);
    // Presses at one world position, moves the touch to the other over `steps` frames and releases it.
    bool DragAt(engine::Vec3 fromWorld, engine::Vec3 toWorld, int steps = 10);
    // Where a world position is on the screen, in pixels from the top left.
    engine::Vec3 ScreenOf(engine::Vec3 world) const;
    void PressBack();
    // The window is minimised (true) or restored, as the window reports it; the next frame reads it.
    void Pause(bool paused);
    // The window reports that event (SDL_WINDOWEVENT_HIDDEN, _FOCUS_LOST, ...) and a frame runs.
    void SendWindowEvent(std::uint8_t windowEvent);
    // The active subtree under the node as indented names, for failure messages.
    std::string DescribeTree(const std::string& path) const;
    // The texts of the active labels below the node, a line each.
    std::string ShownTexts(const std::string& path) const;

    SceneType CurrentScene() const;
    // Every "[EmptyString]" text seen, with the label's path.
    const std::vector<std::string>& EmptyStringTexts() const { return emptyTexts_; }
    engine::FakeClock& Clock() { return clock_; }
    FakeDeviceLocale& Locale() { return locale_; }

private:
    void CheckLabels();

    std::filesystem::path dataFolder_;
    FakeDeviceLocale locale_;
    engine::FakeClock clock_;
    std::vector<std::filesystem::path> roots_;
    bool textTables_ = false;
    bool autoPlay_ = false;
    bool autoPilot_ = false;
    bool toolMode_ = false;
    SceneType startScene_ = SceneType::Intro;
    bool drawFrames_ = false;
    int screenWidth_ = 720;
    int screenHeight_ = 1280;
    bool paintPictures_ = false;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::ui::sdl::SdlEventPump> events_;
    std::unique_ptr<OffscreenScreen> screen_;
    std::vector<std::string> emptyTexts_;
};

}  // namespace kx::testing
