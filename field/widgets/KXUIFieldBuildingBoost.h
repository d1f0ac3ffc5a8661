#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// The building boost button: hidden until the player's best clear level reaches the boost's start
// level, then either ready or showing the cooldown left, recomputed from the saved time every tenth of
// a second while shown. A tap reaches the handler only while the boost is ready.
class KXUIFieldBuildingBoost : public engine::Cloneable<KXUIFieldBuildingBoost> {
public:
    static constexpr float kRefreshSeconds = 0.1f;

    // The offered button: its face, its touch area and its labels.
    engine::Node* m_RootObject = nullptr;
    engine::Node* m_ReadyGroup = nullptr;
    engine::Node* m_TimeGroup = nullptr;
    engine::ui::UILabel* m_TimeLabel = nullptr;
    engine::ui::UISprite* m_Icon = nullptr;

    // The tap handler runs only while the boost is ready.
    static KXUIFieldBuildingBoost* Build(engine::Node& parent, std::function<void()> onReadyTap);

    bool Initialize();
    void UpdateUI();
    bool IsOffered() const;

    void OnEnable() override;
    void OnDisable() override { StopRoutine(repeat_); }

private:
    engine::Routine Repeat();

    engine::RoutineHandle repeat_;
};

}  // namespace kx
