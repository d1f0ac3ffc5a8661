/*
 * Shows whether the gold boost can be used or how long it still cools down. Build wires the icon
 * and two label groups under an inactive node, then activates it. OnEnable draws once and starts a
 * loop that redraws until OnDisable stops it, with repeat_ holding the one running loop.
 */
#include "field/widgets/KXUIFieldGoldBoost.h"

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/widgets/BoostReadyCaption.h"
#include "foundation/display/UIDisplayUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "uikit/text/TranslatedLabel.h"

namespace kx {

namespace {

const engine::ui::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

KXUIFieldGoldBoost* KXUIFieldGoldBoost::Build(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("GoldBoost");
    // Built inactive: the components wake up once their parts exist.
    node->SetActive(false);
    auto* badge = node->AddComponent<KXUIFieldGoldBoost>();
    auto* icon = node->CreateChild("Icon")->AddComponent<engine::ui::UISprite>();
    icon->spriteName = "Field_GoldBoost";
    icon->SetDimensions(100, 100);
    icon->SetDepth(1);
    badge->m_SpriteList.push_back(icon);
    badge->m_ReadyLabelGroup = node->CreateChild("Ready");
    auto* ready = badge->m_ReadyLabelGroup->AddComponent<engine::ui::UILabel>();
    ready->GetNode().AddComponent<TranslatedLabel>()->m_TextId = kBoostReadyTextId;
    ready->SetDimensions(100, 30);
    ready->SetDepth(2);
    // Ready and Time share this position, which works because UpdateTime shows exactly one of
    // them.
    badge->m_ReadyLabelGroup->GetTransform().SetLocalPosition({0, -60, 0});
    badge->m_TimeLabelGroup = node->CreateChild("Time");
    badge->m_TimeLabelGroup->GetTransform().SetLocalPosition({0, -60, 0});
    badge->m_Label = badge->m_TimeLabelGroup->AddComponent<engine::ui::UILabel>();
    badge->m_Label->SetDimensions(100, 30);
    badge->m_Label->SetDepth(2);
    node->SetActive(true);
    return badge;
}

void KXUIFieldGoldBoost::OnEnable() {
    UpdateTime();
    StarInvoke();
}

// Restarts the refresh loop rather than adding a second one. On a node that is inactive in the
// hierarchy the loop just stays stopped, and OnEnable starts it later.
void KXUIFieldGoldBoost::StarInvoke() {
    StopInvoke();
    if (GetNode().IsActiveInHierarchy()) {
        repeat_ = StartRoutine(Repeat());
    }
}

void KXUIFieldGoldBoost::StopInvoke() {
    StopRoutine(repeat_);
}

engine::Routine KXUIFieldGoldBoost::Repeat() {
    while (true) {
        UpdateTime();
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

void KXUIFieldGoldBoost::UpdateTime() {
    const bool ready = LocalUserDataRules::IsGoldBoostReady();
    m_ReadyLabelGroup->SetActive(ready);
    m_TimeLabelGroup->SetActive(!ready);
    if (!ready) {
        m_Label->SetText(UIDisplayUtil::FormatDuration(LocalUserDataRules::GetGoldBoostRemainSec()));
    }
    // IsGrey reports this flag, so it has to change together with the sprite colours below.
    grey_ = !ready;
    for (engine::ui::UISprite* sprite : m_SpriteList) {
        sprite->SetColor(ready ? engine::ui::Color::White() : kGrey);
    }
}

}  // namespace kx
