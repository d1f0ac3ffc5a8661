#pragma once

// The sound card for as long as the window runs: opened through SDL2_mixer and installed as the audio
// back end, then closed again (back to the null back end) when the scope ends. A machine where no audio
// device opens gets one warning and a silent game; it never stops for it.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};
