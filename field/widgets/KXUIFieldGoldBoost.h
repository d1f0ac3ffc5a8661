#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// The gold boost badge: ready, or the cooldown left, recomputed from the saved time every tenth of a
// second while shown.
class KXUIFieldGoldBoost : public engine::Cloneable<KXUIFieldGoldBoost> {
public:
    static constexpr float kRefreshSeconds = 0.1f;

    engine::Node* m_ReadyLabelGroup = nullptr;
    engine::Node* m_TimeLabelGroup = nullptr;
    engine::ui::UILabel* m_Label = nullptr;
    // Grey while cooling down.
    std::vector<engine::ui::UISprite*> m_SpriteList;

    static KXUIFieldGoldBoost* Build(engine::Node& parent);

    void UpdateTime();
    void StarInvoke();
    void StopInvoke();
    bool IsGrey() const { return grey_; }

    void OnEnable() override;
    void OnDisable() override { StopInvoke(); }

private:
    engine::Routine Repeat();

    engine::RoutineHandle repeat_;
    bool grey_ = false;
};

}  // namespace kx
