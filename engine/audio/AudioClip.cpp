/*
 * Turns a resources path into a decoded clip, with failures logged as warnings and returned as
 * null. `Load` asks the resources for the clip, and the registered loader has the backend decode
 * the file.
 */
#include "engine/audio/AudioClip.h"

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioBackend.h"

namespace engine::audio {

namespace {

// Each missing path is reported once.
void ReportOnce(const std::string& path, const std::string& what) {
    // Kept for the life of the process, so a path that fails again later stays silent.
    static std::set<std::string> reported;
    if (reported.insert(path).second) {
        Log::Warning("audio clip \"" + path + "\" " + what + "; it plays nothing");
    }
}

}  // namespace

void AudioClip::RegisterLoader() {
    Resources::RegisterLoader<AudioClip>([](const std::string& path, const std::filesystem::path& file) {
        auto clip = std::make_shared<AudioClip>();
        std::string error;
        // The backend is looked up when the loader runs, not when it is registered.
        if (!AudioBackend::Get().Decode(file.string(), *clip, &error)) {
            // Reported before `Load` sees the null result, so for the same path the reason is
            // logged and "is missing" is not.
            ReportOnce(path, "cannot be read (" + error + ")");
            return std::shared_ptr<AudioClip>();
        }
        return clip;
    });
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    // Registered on each use: tests reset the resources' loaders between cases.
    RegisterLoader();
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) {
        ReportOnce(std::string(path), "is missing");
    }
    return clip;
}

}  // namespace engine::audio
