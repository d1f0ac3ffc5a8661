#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "foundation/env/AppKinds.h"

namespace kx {

// What the program chooses at start: how the tables load and whether tool mode is on.
struct GameBootSettings {
    // Release: the binary tables the build makes; Debug: the text tables.
    BuildMode TableLoadType = BuildMode::Release;
    bool ToolMode = false;
    std::string Version = "0.0.0";
    // The auto-play advisor plays every stage instead of the player.
    bool AutoPlay = false;
    // No player at all: popups are answered and the stage button pressed by themselves.
    bool AutoPilot = false;
    // The scene type started first: Intro, or a tool scene in tool mode.
    SceneType StartScene = SceneType::Intro;
    // Where the generated art is painted for a renderer to draw; none when nothing is drawn.
    std::optional<std::filesystem::path> PictureFolder;
};

// The composition root of the program: registers every template and engine scene of the boot path and
// the frameworks the release build switches between, so that loading `BootSceneName` runs the game.
class GameComposition {
public:
    // The splash, then the empty scene, then the scene that holds start-up.
    static constexpr const char* BootSceneName = "00.Scene_Boot";
    static constexpr const char* EmptySceneName = "00.Scene_Empty";
    static constexpr const char* StartSceneName = "01.Scene_Start";
    static constexpr const char* FieldSceneName = "30.Scene_InField";
    static constexpr const char* IngameSceneName = "40.Scene_InGame";

    static void Register(const GameBootSettings& settings);
    // Intro, InField and InGame.
    static SceneFrameworkFactories Frameworks(const GameBootSettings& settings);
};

}  // namespace kx
