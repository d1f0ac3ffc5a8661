/*
 * Turns recipe names into resource paths and makes a clip when asked for it by path. The two path
 * lists are built once, on first use, from EffectNames and MusicNames. Makes and MakeEffect look a
 * path up in those lists, while MakeMusic strips the folder and leaves the decision to
 * MusicRecipe.
 */
#include "foundation/sound/clips/GameClips.h"

#include <algorithm>
#include <set>

#include "foundation/sound/clips/EffectRecipes.h"
#include "foundation/sound/clips/MusicRecipes.h"

namespace kx::clips {

namespace {

constexpr std::string_view kMusicFolder = "Sound/BGM/";
constexpr std::string_view kEffectFolder = "Sound/Effect/";
// The interface sounds: messages, rewards and the town's own sounds.
constexpr std::string_view kUiFolder = "Sound/UI/";

bool IsUiSound(std::string_view name) {
    static const std::set<std::string_view, std::less<>> ui = {"Common_WinMessage", "Common_StageStart",
                                                               "Common_ItemGet"};
    // The prefix takes in whole groups of names, so Field_X lands in Sound/UI/ without being
    // listed above.
    return ui.contains(name) || name.starts_with("Field_");
}

// Gives a view into path, so it lives no longer than the path's text; empty when the folder
// doesn't match or nothing follows it.
std::string_view NameAfter(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) ? path.substr(folder.size()) : std::string_view();
}

}  // namespace

const std::vector<std::string>& GameClips::EffectPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        for (std::string_view name : EffectNames()) {
            all.push_back(std::string(IsUiSound(name) ? kUiFolder : kEffectFolder) + std::string(name));
        }
        return all;
    }();
    return paths;
}

const std::vector<std::string>& GameClips::MusicPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        for (std::string_view name : MusicNames()) {
            all.push_back(std::string(kMusicFolder) + std::string(name));
        }
        return all;
    }();
    return paths;
}

bool GameClips::Makes(std::string_view path) {
    const auto named = [path](const std::string& made) { return made == path; };
    return std::ranges::any_of(EffectPaths(), named) || std::ranges::any_of(MusicPaths(), named);
}

std::optional<engine::audio::synth::Wave> GameClips::MakeEffect(std::string_view path) {
    // The whole path must match, not just the name: Sound/Effect/Common_ItemGet is refused because
    // that name belongs under Sound/UI/.
    if (std::ranges::find(EffectPaths(), path) == EffectPaths().end()) {
        return std::nullopt;
    }
    // Both effect folders end in a slash, so the text after the last slash is the recipe name,
    // provided no name contains one.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return engine::audio::synth::RenderTones(EffectRecipe(name));
}

std::optional<engine::audio::synth::MidiSong> GameClips::MakeMusic(std::string_view path) {
    const std::string_view name = NameAfter(path, kMusicFolder);
    return name.empty() ? std::nullopt : MusicRecipe(name);
}

}  // namespace kx::clips
