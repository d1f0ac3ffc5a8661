#include "main/AudioDevice.h"

#include <string>

#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"

AudioDevice::AudioDevice() {
    std::string error;
    auto mixer = engine::audio::SdlMixerBackend::Open(&error);
    if (!mixer) {
        engine::Log::Warning("no sound: " + error + "; the game goes on silently");
        return;
    }
    engine::audio::AudioBackend::Install(std::move(mixer));
    open_ = true;
}

AudioDevice::~AudioDevice() {
    if (open_) {
        // The null back end takes over, and the last reference to the mixer closes the device.
        engine::audio::AudioBackend::Install(nullptr);
    }
}
