#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// The free-building button: how many free buildings are ready out of the maximum, and how far the next
// one has come. Recomputed from the saved timer every tenth of a second while shown.
class KXUIFieldMakeDefaultBuildingBtn : public engine::Cloneable<KXUIFieldMakeDefaultBuildingBtn> {
public:
    static constexpr float kRefreshSeconds = 0.1f;
    // The name by which the first field tutorial points at the button.
    static constexpr const char* kTutorialFocusName = "TutorialFreeBuildingBtn";

    engine::ui::TweenScale* m_twScale = nullptr;
    engine::ui::UILabel* m_MakeCountLabel = nullptr;
    engine::ui::UISprite* m_SliderSprite = nullptr;
    engine::Node* m_UpgradeAnimGroup = nullptr;
    engine::ui::UILabel* m_UpgradeAnimCountLabel = nullptr;

    static KXUIFieldMakeDefaultBuildingBtn* Build(engine::Node& parent);

    bool Initialize();
    void UpdateUI() { UpdateButtonState(); }
    void UpdateButtonState();
    void PlayUpgradeAnimGroup(int count);

    void OnEnable() override;

private:
    engine::Routine Repeat();
};

}  // namespace kx
