#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace kx {

class IngameInputSelection;

// Shown while an item or a skill waits for its target block: what the item does, and the buttons that
// give the choice up.
class KXUIBlockSelectInfo final : public engine::Cloneable<KXUIBlockSelectInfo> {
public:
    engine::Ref<engine::Node> m_SkillCancelBtn;
    engine::Ref<engine::Node> m_ItemCancelBtn;
    engine::Ref<engine::Node> m_BlockSelectPanel;
    engine::Ref<engine::ui::TweenAlpha> m_BlockSelectExplainLabel;
    engine::Ref<engine::ui::UISprite> m_ItemSprite;
    engine::Ref<engine::ui::UILabel> m_ItemNameLabel;
    engine::Ref<engine::ui::UILabel> m_ItemExplainLabel;
    std::vector<engine::Ref<engine::ui::TweenColor>> m_BGContainer;

    void SetActive(bool active);
    // The explain text fades in again only when the panel comes up.
    void SetActiveBlockSelectPanelGroup(bool show);
    void SetActiveSkillCancelBtn(bool show);
    void SetActiveItemCancelBtn(bool show);
    void SetSelectCancelBtnPosition(engine::Vec3 worldPosition);
    // An id the item table lacks shows no name and no picture.
    void SetItemInfo(std::uint32_t itemUID);
    void PlayBGTextureColor(engine::ui::Color from, engine::ui::Color to, float duration);
    void SetInputController(IngameInputSelection* inputSelection) { inputSelection_ = inputSelection; }
    void OnClickCancelSelectBlockMode();

    // Binds both cancel buttons at run time: a handler captured in the template would point at the
    // prototype.
    void Awake() override;
    void OnDestroy() override { inputSelection_ = nullptr; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    IngameInputSelection* inputSelection_ = nullptr;
    std::set<std::uint32_t> reportedMissingItems_;
};

}  // namespace kx
