/*
 * Turns the command line into LaunchOptions and holds the usage and help texts. The parser walks
 * the arguments once, left to right, and stops at the first bad one with a message in `error`. A
 * repeated value switch overwrites the earlier value. The tool scene names are checked against one
 * list, but both texts spell them out again, so a new scene has to be added in all three places.
 */
#include "main/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

const char* LaunchUsage() {
    return "usage: kxgame [--headless] [--frames N] [--data-dir DIR] [--tool-mode] "
           "[--tool-scene LoadingEditor|ShopEditor|AchievementEditor] [--ui-demo] [--autoplay] "
           "[--screenshot FILE.png]";
}

const char* LaunchHelp() {
    return "  --headless          run without a window (no display needed)\n"
           "  --frames N          stop after N frames (60 a second)\n"
           "  --data-dir DIR      keep the save, settings and analytics in DIR instead of the user's data "
           "folder\n"
           "                      ($XDG_DATA_HOME/Kx/kxgame/, usually ~/.local/share/Kx/kxgame/); the save "
           "is\n"
           "                      Saves/account.zsv there\n"
           "  --tool-mode         add the developer test button on the town map\n"
           "  --tool-scene NAME   start a tool scene: LoadingEditor (the loading views), ShopEditor (the "
           "in-app\n"
           "                      shop) or AchievementEditor (the achievement list), each with its own "
           "menu\n"
           "  --ui-demo           show the UI toolkit's sample screen instead of the game\n"
           "  --autoplay          play without a player: the auto-pilot answers popups and tutorial steps "
           "and\n"
           "                      the advisor plays every stage\n"
           "  --screenshot FILE   save the last frame as a PNG picture\n"
           "  --help, -h          show this help\n"
           "In the window the mouse is the finger, Escape is the phone's back key and a tapped text field "
           "takes the keyboard.";
}

// Built on the first call and kept until the program exits, so callers may hold the returned
// reference.
const std::vector<std::string>& ToolSceneNames() {
    static const std::vector<std::string> names = {"LoadingEditor", "ShopEditor", "AchievementEditor"};
    return names;
}

// Parsing starts at 1 because argv[0] is the program's own name. Switches read before a failure
// stay set in `options`, so its contents mean nothing complete after false.
bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the value and moves `i` onto it, so the loop's own step then
        // skips it. Whatever comes next is taken as it stands, even if it begins with dashes.
        auto needValue = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--tool-mode") {
            options.toolMode = true;
        } else if (arg == "--autoplay") {
            options.autoPlay = true;
        } else if (arg == "--ui-demo") {
            options.uiDemo = true;
        } else if (arg == "--screenshot") {
            const char* value = needValue(arg);
            if (!value) {
                return false;
            }
            if (*value == '\0') {
                error = "--screenshot needs a file name";
                return false;
            }
            options.screenshotPath = value;
        } else if (arg == "--tool-scene") {
            const char* value = needValue(arg);
            if (!value) {
                return false;
            }
            const auto& names = ToolSceneNames();
            // The list holds std::string, so this compares text rather than pointers, and case
            // counts: "shopeditor" is refused.
            if (std::find(names.begin(), names.end(), value) == names.end()) {
                error = "--tool-scene names no tool scene \"" + std::string(value) + "\"";
                return false;
            }
            options.toolScene = value;
            options.toolMode = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad switch later on the line still ends in an error
            // instead of the help.
            options.help = true;
        } else if (arg == "--frames") {
            const char* value = needValue(arg);
            if (!value) {
                return false;
            }
            std::string_view text = value;
            std::int64_t frames = 0;
            // from_chars stops at the first character that does not fit, so "10x" yields 10 with
            // `end` at the x; comparing `end` with the end of the text refuses it. Empty text and
            // numbers too large for 64 bits come back as an error code.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
            if (ec != std::errc() || end != text.data() + text.size() || frames < 0) {
                error =
                    "--frames needs a whole number of frames, 0 or more, not \"" + std::string(text) + "\"";
                return false;
            }
            // Storing 0 is not the same as leaving this unset: 0 runs no frames, unset runs
            // without a limit.
            options.frames = frames;
        } else if (arg == "--data-dir") {
            const char* value = needValue(arg);
            if (!value) {
                return false;
            }
            if (*value == '\0') {
                error = "--data-dir needs a folder";
                return false;
            }
            options.dataDir = value;
        } else {
            error = "unknown switch \"" + std::string(arg) + "\"";
            return false;
        }
    }
    return true;
}
