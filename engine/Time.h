#pragma once

#include <cstdint>

namespace engine {

// The frame clock. Game code reads it statically; only the frame loop advances it (`BeginFrame`), and
// tests start from a clean clock with `Reset`. All figures are in seconds.
//
// - scaled time (`GetTime`, `GetDeltaTime`) moves by the frame's delta times the time scale, so a time
//   scale of 0 freezes it;
// - unscaled time (`GetUnscaledTime`, `GetUnscaledDeltaTime`, `GetRealtimeSinceStartup`) moves by the
//   frame's delta whatever the scale;
// - the smoothed delta follows the scaled delta with an exponential average, starting at the first delta.
class Time {
public:
    static float GetTime() { return static_cast<float>(time_); }
    static double GetTimePrecise() { return time_; }
    static float GetDeltaTime() { return static_cast<float>(delta_); }
    static float GetSmoothDeltaTime() { return static_cast<float>(smoothDelta_); }
    static float GetUnscaledTime() { return static_cast<float>(unscaledTime_); }
    static float GetUnscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    static float GetRealtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static float GetTimeScale() { return timeScale_; }
    // Negative scales are clamped to 0.
    static void SetTimeScale(float scale);
    // Frames begun since the last reset; the first frame is frame 1.
    static std::int64_t GetFrameCount() { return frameCount_; }

    // Starts a frame that lasted `unscaledDelta` seconds (negative deltas count as 0). Inline: every frame
    // begins with it.
    static void BeginFrame(double unscaledDelta) {
        if (unscaledDelta < 0) {
            unscaledDelta = 0;
        }
        unscaledDelta_ = unscaledDelta;
        unscaledTime_ += unscaledDelta;
        delta_ = unscaledDelta * timeScale_;
        time_ += delta_;
        smoothDelta_ = frameCount_ == 0 ? delta_ : smoothDelta_ + (delta_ - smoothDelta_) * kSmoothing;
        ++frameCount_;
    }
    static void Reset();

private:
    // Weight of the newest frame in the smoothed delta.
    static constexpr double kSmoothing = 0.2;

    static inline double time_ = 0;
    static inline double delta_ = 0;
    static inline double smoothDelta_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double unscaledDelta_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace engine
