#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace engine::audio {

// A sound by resources path: its length in seconds (0 when unknown) and the backend's decoded data.
class AudioClip : public Asset {
public:
    float GetLength() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }
    const std::shared_ptr<void>& GetNative() const { return native_; }
    void SetNative(std::shared_ptr<void> native) { native_ = std::move(native); }

    // Through the resources' cache; a missing or unreadable clip is none and logged once per path.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Registers the loader for the current backend (the audio backend calls it when installed).
    static void RegisterLoader();

private:
    float length_ = 0;
    std::shared_ptr<void> native_;
};

}  // namespace engine::audio
