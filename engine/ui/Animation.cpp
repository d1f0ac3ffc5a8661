/*
 * Keeps one state per clip name and plays at most one of them, chosen by the index `playing_`.
 * Each Update hands the frame delta to Advance, which sends the events in the time passed and then
 * samples the clip at its new time. Event ranges exclude their start, so `fresh_` makes the first
 * advance after Play begin at -1 and include events at 0.
 */
#include "engine/ui/Animation.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/AnimationEventReceiver.h"

namespace engine::ui {

void Animation::AddClip(ClipPtr clip) {
    if (!clip) {
        return;
    }
    for (AnimationState& state : states_) {
        if (state.clip->name == clip->name) {
            // Replacing in place keeps the state's time, speed and position, so `playing_` still
            // points at the right entry.
            state.clip = std::move(clip);
            return;
        }
    }
    states_.push_back({std::move(clip)});
}

// The pointer leads into `states_`, so it holds only until AddClip adds another entry.
AnimationState* Animation::GetState(std::string_view name) {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const AnimationState& s) { return s.clip->name == name; });
    return it == states_.end() ? nullptr : &*it;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const AnimationState& state : states_) {
        if (state.clip->name == name) {
            return state.clip.get();
        }
    }
    return nullptr;
}

bool Animation::Play() {
    if (states_.empty()) {
        Log::Warning("Animation on \"" + GetNode().GetName() + "\" has no clip to play");
        return false;
    }
    return Play(states_.front().clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Log::Warning("Animation on \"" + GetNode().GetName() + "\": no clip \"" + std::string(name) + "\"");
        return false;
    }
    // Rewinds and disables every state, so only the one chosen below is enabled; speeds are kept.
    Stop();
    state->enabled = true;
    state->time = 0;
    playing_ = static_cast<int>(state - states_.data());
    fresh_ = true;
    return true;
}

void Animation::Stop() {
    for (AnimationState& state : states_) {
        state.enabled = false;
        state.time = 0;
    }
    playing_ = -1;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && states_[static_cast<std::size_t>(playing_)].clip->name == name;
}

void Animation::Sample() {
    if (playing_ < 0) {
        return;
    }
    const AnimationState& state = states_[static_cast<std::size_t>(playing_)];
    if (state.clip->sample) {
        state.clip->sample(GetNode(), state.time);
    }
}

void Animation::Advance(float deltaTime) {
    if (playing_ < 0) {
        return;
    }
    AnimationState& state = states_[static_cast<std::size_t>(playing_)];
    const AnimationClip& clip = *state.clip;
    const float from = fresh_ ? -1.0f : state.time;
    fresh_ = false;
    float to = state.time + deltaTime * state.speed;
    if (clip.wrapMode == WrapMode::Loop && clip.length > 0) {
        float start = from;
        // One pass per wrap: with length 1, time 0.9 and a step of 0.3, events in (0.9, 1] fire,
        // then those from 0 to 0.2, and the time becomes 0.2. A zero length would never leave this
        // loop, so such clips take the path below.
        while (to >= clip.length) {
            FireClipEvents(GetNode(), clip, start, clip.length);
            to -= clip.length;
            start = -1.0f;
        }
        FireClipEvents(GetNode(), clip, start, to);
        state.time = to;
        Sample();
        return;
    }
    const bool ended = to >= clip.length;
    // Clamped to the end, so a ClampForever clip later advances over an empty range: it keeps its
    // pose and sends nothing twice.
    state.time = ended ? clip.length : to;
    FireClipEvents(GetNode(), clip, from, state.time);
    Sample();
    // Stopping comes after sampling, because Stop clears `playing_` and the last pose would not be
    // applied.
    if (ended && clip.wrapMode == WrapMode::Once) {
        Stop();
    }
}

void Animation::Start() {
    // A clip that is already playing is not restarted.
    if (playAutomatically && !states_.empty() && playing_ < 0) {
        Play();
    }
}

void Animation::Update() {
    Advance(Time::GetDeltaTime());
}

}  // namespace engine::ui
