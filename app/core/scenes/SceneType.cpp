/*
 * Maps each scene type to the spelling of its enum member, with the bare number as the fallback.
 */
#include "app/core/scenes/SceneType.h"

namespace kx {

std::string SceneTypeName(SceneType type) {
    // The switch has no default, so compilers that check enum switches can report a member added
    // without a case here; until it has one, such a member comes out as its number.
    switch (type) {
        case SceneType::None:
            return "None";
        case SceneType::Intro:
            return "Intro";
        case SceneType::Login:
            return "Login";
        case SceneType::InField:
            return "InField";
        case SceneType::InGame:
            return "InGame";
        case SceneType::InGameData:
            return "InGameData";
        case SceneType::Tool:
            return "Tool";
        case SceneType::TestKMR:
            return "TestKMR";
        case SceneType::StageEditor:
            return "StageEditor";
        case SceneType::FieldEditor:
            return "FieldEditor";
        case SceneType::NetworkTester:
            return "NetworkTester";
        case SceneType::LoadingEditor:
            return "LoadingEditor";
        case SceneType::ShopEditor:
            return "ShopEditor";
        case SceneType::EffectEditor:
            return "EffectEditor";
        case SceneType::ServerLogViewer:
            return "ServerLogViewer";
        case SceneType::AchievementEditor:
            return "AchievementEditor";
    }
    // Reached by a value outside the enum: 6, for example, gives "6".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace kx
