#pragma once

namespace engine::ui {

// Keys and mouse movement the game asks about per frame. The back key is Android's back button and, on
// desktops, Escape; a backend reports it and it reads as down for the frame that follows.
class Input {
public:
    static bool GetBackKeyDown() { return backDown_; }
    // How far the mouse moved during the last frame, in pixels (y grows upwards).
    static float GetMouseAxisX() { return mouseX_; }
    static float GetMouseAxisY() { return mouseY_; }

    // Backends: a press seen while reading this frame's input.
    static void PressBackKey() { backPressed_ = true; }
    static void MoveMouse(float dx, float dy) {
        pendingMouseX_ += dx;
        pendingMouseY_ += dy;
    }
    // Backends, at the start of each frame's input: what was pressed since becomes this frame's state.
    static void BeginFrame() {
        backDown_ = backPressed_;
        backPressed_ = false;
        mouseX_ = pendingMouseX_;
        mouseY_ = pendingMouseY_;
        pendingMouseX_ = 0;
        pendingMouseY_ = 0;
    }

private:
    static inline bool backDown_ = false;
    static inline bool backPressed_ = false;
    static inline float mouseX_ = 0;
    static inline float mouseY_ = 0;
    static inline float pendingMouseX_ = 0;
    static inline float pendingMouseY_ = 0;
};

}  // namespace engine::ui
