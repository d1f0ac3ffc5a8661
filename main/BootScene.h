#pragma once

// The first scene the program loads. Its node reports when the frame loop is running.
constexpr const char* kBootSceneName = "00.Scene_Boot";

void RegisterBootScene();
