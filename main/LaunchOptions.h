#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    // Frames to run before quitting; none: until the game or a signal quits.
    std::optional<std::int64_t> frames;
    // Overrides SDL's preference folder as the persistent data folder.
    std::string dataDir;
    bool toolMode = false;
    // A tool scene to start instead of the game ("LoadingEditor", "ShopEditor", "AchievementEditor");
    // naming one turns tool mode on.
    std::string toolScene;
    // Shows the toolkit's sample screen instead of the game.
    bool uiDemo = false;
    // Saves the last frame as PNG (offscreen when headless).
    std::string screenshotPath;
    // The auto-play advisor plays every stage instead of the player.
    bool autoPlay = false;
    bool help = false;
};

// False with a one-line `error` for an unknown switch or a bad value.
bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options, std::string& error);

const char* LaunchUsage();

// One line for each switch, where the save lives and which key is the back key.
const char* LaunchHelp();

// The tool scenes `--tool-scene` can name.
const std::vector<std::string>& ToolSceneNames();
