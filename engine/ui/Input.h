#pragma once

namespace engine::ui {

// Keys the game asks about per frame. The back key is Android's back button and, on desktops, Escape;
// a backend reports it and it reads as down for the frame that follows.
class Input {
public:
    static bool GetBackKeyDown() { return backDown_; }

    // Backends: a press seen while reading this frame's input.
    static void PressBackKey() { backPressed_ = true; }
    // Backends, at the start of each frame's input: what was pressed since becomes this frame's state.
    static void BeginFrame() {
        backDown_ = backPressed_;
        backPressed_ = false;
    }

private:
    static inline bool backDown_ = false;
    static inline bool backPressed_ = false;
};

}  // namespace engine::ui
