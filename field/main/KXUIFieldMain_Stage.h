/*
 * Declares a button component whose widgets are set by Build and whose shown values are set by
 * SetInfo. The click event reaches the callback through OnClick and OnClickItem.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/UIEventHandler.h"
#include "tables/records/TableEnums.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
}

namespace kx {

// The field's stage entry button: the next stage's name and difficulty; a tap enters it.
class KXUIFieldMain_Stage : public engine::Cloneable<KXUIFieldMain_Stage>, public engine::ui::UIEventHandler {
public:
    using ClickCallback = std::function<void(FieldListKind)>;

    // These four stay null until Build sets them, and UpdateUIState uses them unchecked, so Build
    // has to come first.
    engine::ui::UILabel* m_StageNameLabel = nullptr;
    engine::ui::UILabel* m_StageNameLabel2 = nullptr;
    engine::Node* m_NormalGroup = nullptr;
    engine::Node* m_HardlGroup = nullptr;

    static KXUIFieldMain_Stage* Build(engine::Node& parent);

    void SetInfo(int32_t level, FieldListKind kind, StageDifficulty difficulty, std::string name,
                 ClickCallback callback);
    void UpdateUIState();
    void OnClickItem();
    // UpdateUIState does not draw the level; it is kept for callers to read back.
    int32_t FieldLevel() const { return level_; }

    void OnClick() override { OnClickItem(); }

private:
    int32_t level_ = 0;
    FieldListKind kind_ = FieldListKind::Normal;
    StageDifficulty difficulty_ = StageDifficulty::Normal;
    std::string name_;
    ClickCallback callback_;
};

}  // namespace kx
