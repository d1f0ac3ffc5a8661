/*
 * Two independent frame counters built on unscaled frame time, so slowing or pausing the game's
 * time scale does not bend their figures. One closes its sample after a fixed number of frames,
 * the other once a second has built up.
 */
#include "tools/debug/KXFPS.h"

#include <cstdio>

#include "engine/FrameRate.h"
#include "engine/Time.h"

namespace kx {

void KXFPS::Update() {
    const float delta = engine::Time::GetUnscaledDeltaTime();
    countdown_ -= delta;
    accumulated_ += delta;
    if (++frames_ < kFramesPerSample) {
        return;
    }
    // Ten frames over 0.2 s give 50; a sample without elapsed time gives 0 instead of dividing by
    // zero.
    rate_ = accumulated_ > 0 ? static_cast<float>(frames_) / accumulated_ : 0;
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f, V : %d", rate_, engine::FrameRate::GetVSyncCount());
    text_ = text;
    if (auto* label = m_Label.Get()) {
        label->SetText(text_);
    }
    accumulated_ = 0;
    frames_ = 0;
    countdown_ = m_Interval;
}

void KXFpsChecker::Update() {
    ++frames_;
    accumulated_ += engine::Time::GetUnscaledDeltaTime();
    if (accumulated_ < 1.0f) {
        return;
    }
    shownRate_ = frames_;
    frames_ = 0;
    accumulated_ = 0;
    if (auto* label = m_Label.Get()) {
        label->SetText("FPS : " + std::to_string(shownRate_));
    }
}

}  // namespace kx
