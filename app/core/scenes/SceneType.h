#pragma once

#include <cstdint>
#include <string>

namespace kx {

// The scene kinds. Values are fixed; types below `FirstUnanimatedSceneType` start with the loading
// screen's show animation when they are the start scene.
enum class SceneType : int32_t {
    None = 0,
    Intro = 1,
    Login = 2,
    InField = 3,
    InGame = 4,
    InGameData = 5,
    Tool = 1000,
    TestKMR = 1001,
    StageEditor = 1002,
    FieldEditor = 1003,
    NetworkTester = 1004,
    LoadingEditor = 1005,
    ShopEditor = 1006,
    EffectEditor = 1007,
    ServerLogViewer = 1008,
    AchievementEditor = 1009,
};

inline constexpr SceneType FirstUnanimatedSceneType = SceneType::InGameData;

// The member's name ("Intro", "InField"...); the number for a value that names no member.
std::string SceneTypeName(SceneType type);

}  // namespace kx
