/*
 * Holds the one installed backend in a function-local static, created silent on first use.
 * Installing a null pointer puts a fresh silent backend in place, so `Get` has an object to
 * return.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine::audio {

namespace {

std::shared_ptr<AudioBackend>& Installed() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& AudioBackend::Get() {
    return *Installed();
}

void AudioBackend::Install(std::shared_ptr<AudioBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
    AudioClip::RegisterLoader();
}

}  // namespace engine::audio
