/*
 * Builds the stage button as a small node tree and fills it with values handed over by its owner.
 * Build creates the widgets and keeps pointers to them, SetInfo only stores values, and
 * UpdateUIState carries those values to the widgets. A change is therefore visible only after
 * SetInfo followed by UpdateUIState. A click ends in the stored callback, which gets the stored
 * kind.
 */
#include "field/main/KXUIFieldMain_Stage.h"

#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace kx {

namespace {

engine::Node* AddFace(engine::Node& parent, const std::string& name, const std::string& sprite) {
    engine::Node* node = parent.CreateChild(name);
    auto* face = node->AddComponent<engine::ui::UISprite>();
    face->spriteName = sprite;
    face->SetDimensions(320, 120);
    // Both faces can share size, place and depth because UpdateUIState activates at most one of
    // them.
    face->SetDepth(1);
    return node;
}

}  // namespace

KXUIFieldMain_Stage* KXUIFieldMain_Stage::Build(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("UIFieldMain_Stage");
    auto* button = node->AddComponent<KXUIFieldMain_Stage>();
    node->AddComponent<engine::ui::UIWidget>()->SetDimensions(320, 120);
    node->AddComponent<engine::ui::BoxCollider>();
    button->m_NormalGroup = AddFace(*node, "Normal", "Field_StageNormal");
    button->m_HardlGroup = AddFace(*node, "Hard", "Field_StageHard");
    button->m_StageNameLabel = node->CreateChild("Name")->AddComponent<engine::ui::UILabel>();
    button->m_StageNameLabel->SetDimensions(300, 50);
    button->m_StageNameLabel->SetFontSize(40);
    button->m_StageNameLabel->SetDepth(3);
    // A twin of the first label, one depth lower, that carries the same text.
    button->m_StageNameLabel2 = node->CreateChild("Name2")->AddComponent<engine::ui::UILabel>();
    button->m_StageNameLabel2->SetDimensions(300, 50);
    button->m_StageNameLabel2->SetFontSize(40);
    button->m_StageNameLabel2->SetDepth(2);
    return button;
}

void KXUIFieldMain_Stage::SetInfo(int32_t level, FieldListKind kind, StageDifficulty difficulty,
                                  std::string name, ClickCallback callback) {
    level_ = level;
    kind_ = kind;
    difficulty_ = difficulty;
    name_ = std::move(name);
    callback_ = std::move(callback);
}

void KXUIFieldMain_Stage::UpdateUIState() {
    m_StageNameLabel->SetText(name_);
    m_StageNameLabel2->SetText(m_StageNameLabel->GetText());
    // A difficulty that is neither Normal nor Hard would leave both faces hidden.
    m_NormalGroup->SetActive(difficulty_ == StageDifficulty::Normal);
    m_HardlGroup->SetActive(difficulty_ == StageDifficulty::Hard);
}

void KXUIFieldMain_Stage::OnClickItem() {
    // Calling an empty std::function throws, so a click before SetInfo does nothing.
    if (callback_) {
        callback_(kind_);
    }
}

}  // namespace kx
