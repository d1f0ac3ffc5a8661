/*
 * Draws the free-building button from the saved building count and timer. Build creates the face,
 * bar, count and upgrade text under an inactive node and then activates it. Repeat calls
 * UpdateButtonState at a fixed interval, and that method sets the bar, the count text and the
 * pulse afresh on each pass, so no count is stored here. The upgrade text is separate and changes
 * only through PlayUpgradeAnimGroup.
 */
#include "field/widgets/KXUIFieldMakeDefaultBuildingBtn.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tables/records/ContentsRecords.h"

namespace kx {

KXUIFieldMakeDefaultBuildingBtn* KXUIFieldMakeDefaultBuildingBtn::Build(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("FieldMakeDefaultBuildBtn");
    // Built inactive: the components wake up once their parts exist.
    node->SetActive(false);
    auto* button = node->AddComponent<KXUIFieldMakeDefaultBuildingBtn>();
    // The face has its own child node so that the pulse scales it alone; the bar and the count are
    // siblings and keep their size.
    engine::Node* pulse = node->CreateChild("Pulse");
    auto* face = pulse->AddComponent<engine::ui::UISprite>();
    face->spriteName = "Field_FreeBuilding";
    face->SetDimensions(150, 150);
    face->SetDepth(1);
    button->m_twScale = pulse->AddComponent<engine::ui::TweenScale>();
    button->m_twScale->from = {1, 1, 1};
    button->m_twScale->to = {1.1f, 1.1f, 1};
    button->m_twScale->style = engine::ui::UITweener::Style::PingPong;
    button->m_twScale->duration = 0.5f;
    // The pulse starts switched off; UpdateButtonState turns it on once at least one free building
    // is waiting.
    button->m_twScale->SetEnabled(false);
    // The track under the bar shows how far the next free building has to go; a bar alone reads as a dot
    // while it has just begun.
    engine::Node* track = node->CreateChild("SliderTrack");
    track->GetTransform().SetLocalPosition({0, -90, 0});
    auto* trackSprite = track->AddComponent<engine::ui::UISprite>();
    trackSprite->spriteName = "Field_FreeBuildingBarBack";
    trackSprite->SetDimensions(150, 20);
    trackSprite->SetDepth(1);
    engine::Node* slider = node->CreateChild("Slider");
    slider->GetTransform().SetLocalPosition({0, -90, 0});
    button->m_SliderSprite = slider->AddComponent<engine::ui::UISprite>();
    button->m_SliderSprite->spriteName = "Field_FreeBuildingBar";
    button->m_SliderSprite->type = engine::ui::UISprite::Type::Filled;
    button->m_SliderSprite->SetDimensions(150, 20);
    button->m_SliderSprite->SetDepth(2);
    engine::Node* count = node->CreateChild("Count");
    count->GetTransform().SetLocalPosition({0, -90, 0});
    button->m_MakeCountLabel = count->AddComponent<engine::ui::UILabel>();
    button->m_MakeCountLabel->SetDimensions(150, 30);
    button->m_MakeCountLabel->SetFontSize(24);
    button->m_MakeCountLabel->SetDepth(3);
    button->m_UpgradeAnimGroup = node->CreateChild("UpgradeAnim");
    button->m_UpgradeAnimCountLabel = button->m_UpgradeAnimGroup->AddComponent<engine::ui::UILabel>();
    button->m_UpgradeAnimCountLabel->SetDimensions(150, 40);
    button->m_UpgradeAnimCountLabel->SetDepth(4);
    node->SetActive(true);
    return button;
}

// Build leaves the upgrade group active, so it is hidden here until PlayUpgradeAnimGroup shows it.
bool KXUIFieldMakeDefaultBuildingBtn::Initialize() {
    m_UpgradeAnimGroup->SetActive(false);
    return true;
}

void KXUIFieldMakeDefaultBuildingBtn::OnEnable() {
    StartRoutine(Repeat());
}

engine::Routine KXUIFieldMakeDefaultBuildingBtn::Repeat() {
    while (true) {
        UpdateButtonState();
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

void KXUIFieldMakeDefaultBuildingBtn::UpdateButtonState() {
    const int32_t count = GameUtil::GetFreeBuildingCount();
    const int32_t max = LocalUserDataRules::GetFreeBuildingMaxCount();
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    const float interval = contents ? static_cast<float>(contents->BuildingMakeIntervalTimeSec) : 0.0f;
    // A missing contents table gives an interval of 0. Treating that as full shows a whole bar and
    // keeps the division below from running with a zero divisor. Otherwise 15 seconds elapsed of
    // an interval of 60 fill the bar to 0.25.
    const bool full = GameUtil::IsFreeBuildingFull() || interval <= 0;
    m_SliderSprite->SetFillAmount(full ? 1.0f : GameUtil::GetFreeBuildingElapsedSec(count) / interval);
    m_MakeCountLabel->SetText(std::to_string(count) + " / " + std::to_string(max));
    const bool pulse = count > 0;
    // The tween may stop at any size between 1 and 1.1, so the face is put back to normal size
    // when the last free building is used up. The enabled check limits this to the pass on which
    // the pulse ends.
    if (m_twScale->IsEnabled() && !pulse) {
        m_twScale->GetNode().GetTransform().SetLocalScale({1, 1, 1});
    }
    m_twScale->SetEnabled(pulse);
}

// Switching the group off first makes it become active anew even when an earlier play still shows;
// activating an active group would change nothing. A count of 3 reads "+3".
void KXUIFieldMakeDefaultBuildingBtn::PlayUpgradeAnimGroup(int count) {
    m_UpgradeAnimGroup->SetActive(false);
    m_UpgradeAnimGroup->SetActive(true);
    m_UpgradeAnimCountLabel->SetText("+" + std::to_string(count));
}

}  // namespace kx
