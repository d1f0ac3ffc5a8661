/*
 * Drives the display for choosing a target block: the explaining panel, the item's name and
 * picture, the cancel buttons and the background tweens. Awake hides the panel and binds both
 * buttons to one handler, which passes the cancel on to the input selection. That object comes
 * from SetInputController, and until it is set a click does nothing. SetItemInfo reads the item
 * table, while the other setters only change nodes that are present.
 */
#include "ingameui/parts/KXUIBlockSelectInfo.h"

#include <string>

#include "boardview/views/BlockViewArt.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/input/IngameInputSelection.h"
#include "tables/records/ItemRecords.h"
#include "uikit/buttons/UIButton.h"
#include "uikit/view/RestartTween.h"

namespace kx {
namespace {

constexpr const char* kCancelHandler = "OnClickCancelSelectBlockMode";

// Lets callers pass a reference that may be empty.
void Show(const engine::Ref<engine::Node>& node, bool show) {
    if (engine::Node* target = node.Get()) {
        NodeUtil::SetActive(*target, show);
    }
}

}  // namespace

// Leaves the cancel buttons' visibility as it is; only the panel is hidden.
void KXUIBlockSelectInfo::Awake() {
    Show(m_BlockSelectPanel, false);
    for (const auto& node : {m_SkillCancelBtn, m_ItemCancelBtn}) {
        if (UIButton* button = node ? node->GetComponent<UIButton>() : nullptr) {
            engine::ui::EventDelegate::Add(button->onClick, kCancelHandler,
                                           [this] { OnClickCancelSelectBlockMode(); });
        }
    }
}

void KXUIBlockSelectInfo::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXUIBlockSelectInfo::SetActiveBlockSelectPanelGroup(bool show) {
    engine::Node* panel = m_BlockSelectPanel.Get();
    if (panel == nullptr) {
        return;
    }
    // Read before the change below, which would otherwise make every call look as if the panel had
    // been up already.
    const bool wasShown = panel->IsActiveSelf();
    NodeUtil::SetActive(*panel, show);
    // Showing a panel that is already up must not start the fade over. Show, show, hide, show
    // restarts it on the first and the last call.
    if (show && !wasShown) {
        if (engine::ui::TweenAlpha* explain = m_BlockSelectExplainLabel.Get()) {
            RestartTweenForward(*explain);
        }
    }
}

void KXUIBlockSelectInfo::SetActiveSkillCancelBtn(bool show) {
    Show(m_SkillCancelBtn, show);
}

void KXUIBlockSelectInfo::SetActiveItemCancelBtn(bool show) {
    Show(m_ItemCancelBtn, show);
}

// Both buttons move to the same spot, whether shown or not, so either one can be switched on
// afterwards without being placed again.
void KXUIBlockSelectInfo::SetSelectCancelBtnPosition(engine::Vec3 worldPosition) {
    for (const auto& node : {m_SkillCancelBtn, m_ItemCancelBtn}) {
        if (node) {
            node->GetTransform().SetPosition(worldPosition);
        }
    }
}

void KXUIBlockSelectInfo::SetItemInfo(std::uint32_t itemUID) {
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    const KXItemData* row = items != nullptr ? items->GetItemByUID(itemUID) : nullptr;
    // The insert succeeds only the first time for an id, so a missing item is logged once per
    // object and not on each selection. Items that are found never enter the set.
    if (row == nullptr && reportedMissingItems_.insert(itemUID).second) {
        engine::Log::Warning("the item table has no item " + std::to_string(itemUID) +
                             " to show in the block select info");
    }
    // Each field is written in the missing case too, so nothing of the previously shown item
    // remains.
    if (engine::ui::UISprite* sprite = m_ItemSprite.Get()) {
        // A row without an atlas name gets no atlas, but its sprite stays enabled; only a missing
        // row disables it.
        sprite->atlas =
            row != nullptr && !row->IconAtlas.empty() ? BlockViewArt::Atlas(row->IconAtlas) : nullptr;
        sprite->spriteName = row != nullptr ? row->IconSprite : "";
        sprite->SetEnabled(row != nullptr);
    }
    if (engine::ui::UILabel* name = m_ItemNameLabel.Get()) {
        name->SetText(row != nullptr ? row->Name : "");
    }
    if (engine::ui::UILabel* explain = m_ItemExplainLabel.Get()) {
        explain->SetText(row != nullptr ? row->Description : "");
    }
}

void KXUIBlockSelectInfo::PlayBGTextureColor(engine::ui::Color from, engine::ui::Color to, float duration) {
    for (const auto& tween : m_BGContainer) {
        if (tween) {
            // The new range and duration are set before the restart, so the tween runs with them
            // from its beginning.
            tween->from = from;
            tween->to = to;
            tween->duration = duration;
            RestartTweenForward(*tween);
        }
    }
}

void KXUIBlockSelectInfo::OnClickCancelSelectBlockMode() {
    // Empty before SetInputController and again after OnDestroy.
    if (inputSelection_ != nullptr) {
        inputSelection_->CancelSelectBlockMode();
    }
}

void KXUIBlockSelectInfo::RemapReferences(const engine::CloneMap& map) {
    // Goes through pointers because a braced list of the references themselves would hold copies,
    // and the members would keep their old targets.
    for (engine::Ref<engine::Node>* node : {&m_SkillCancelBtn, &m_ItemCancelBtn, &m_BlockSelectPanel}) {
        *node = map.Remap(*node);
    }
    m_BlockSelectExplainLabel = map.Remap(m_BlockSelectExplainLabel);
    m_ItemSprite = map.Remap(m_ItemSprite);
    m_ItemNameLabel = map.Remap(m_ItemNameLabel);
    m_ItemExplainLabel = map.Remap(m_ItemExplainLabel);
    for (auto& tween : m_BGContainer) {
        tween = map.Remap(tween);
    }
}

}  // namespace kx
