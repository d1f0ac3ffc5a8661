/*
 * Shows a badge with the best building the player has reached, its level and the clear reward
 * bonus it brings. Build creates the widgets without content, so UpdateUI has to run before the
 * badge means anything, and again whenever the best grade changes.
 */
#include "field/widgets/KXUIFieldAchieveHighBuildingUI.h"

#include <cmath>
#include <string>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/buildings/BuildingPicture.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/text/LevelMarkText.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/state/UserProgressQuery.h"

namespace kx {

namespace {

constexpr int kCaptionWidth = 100;
constexpr int kCaptionHeight = 26;
constexpr int kCaptionFontSize = 24;

// A caption under the house, in the side column beside the lands, readable over the town.
engine::ui::UILabel* AddCaption(engine::Node& badge, const std::string& name, float y) {
    engine::Node* node = badge.CreateChild(name);
    node->GetTransform().SetLocalPosition({0, y, 0});
    auto* label = node->AddComponent<engine::ui::UILabel>();
    label->SetDimensions(kCaptionWidth, kCaptionHeight);
    label->SetFontSize(kCaptionFontSize);
    label->SetOverflow(engine::ui::UILabel::Overflow::ShrinkContent);
    label->effectStyle = engine::ui::UILabel::Effect::Outline;
    label->SetDepth(2);
    return label;
}

}  // namespace

KXUIFieldAchieveHighBuildingUI* KXUIFieldAchieveHighBuildingUI::Build(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("AchieveHighBuilding");
    auto* badge = node->AddComponent<KXUIFieldAchieveHighBuildingUI>();
    badge->m_BuildingSprite = node->CreateChild("Building")->AddComponent<engine::ui::UISprite>();
    badge->m_BuildingSprite->SetDimensions(80, 80);
    badge->m_BuildingSprite->SetDepth(1);
    // The 80-high picture ends at -40; the captions, 26 high and centred at -54 and -80, follow
    // below it without overlapping.
    badge->m_LevelLebel = AddCaption(*node, "Level", -54);
    badge->m_Label = AddCaption(*node, "Bonus", -80);
    return badge;
}

void KXUIFieldAchieveHighBuildingUI::UpdateUI() {
    const BuildingGradeType grade = UserProgressQuery::GetAchievedBestBuildingGrade();
    const float ratio = GameDataQuery::GetClearRewardRatio(grade);
    // A ratio of 1 or less brings no bonus, so the whole badge is hidden; a later call with a
    // higher ratio shows it again.
    if (ratio <= 1) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    // The bonus is the part above 1, so 1.25 gives 25. Rounding matters because 1.15 as a float
    // lies just below its value, and plain truncation would give 14 instead of 15.
    const auto percent = static_cast<int64_t>(std::nearbyint(static_cast<double>(ratio - 1) * 100));
    m_Label->SetText(UIDisplayUtil::FormatPercentPlus(percent));
    const VezidErereBlockType level = GameDataQuery::GradeToVezidErereBlock(grade);
    m_BuildingSprite->spriteName = BuildingPicture::SpriteNameOf(grade);
    m_BuildingSprite->MakePixelPerfect();
    m_LevelLebel->SetText(LevelMarkText::Of(GameDataQuery::GetVezidErereBlockLevel(level)));
}

}  // namespace kx
