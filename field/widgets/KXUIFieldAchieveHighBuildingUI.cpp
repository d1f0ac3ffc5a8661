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

KXUIFieldAchieveHighBuildingUI* KXUIFieldAchieveHighBuildingUI::Build(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("AchieveHighBuilding");
    auto* badge = node->AddComponent<KXUIFieldAchieveHighBuildingUI>();
    badge->m_BuildingSprite = node->CreateChild("Building")->AddComponent<engine::ui::UISprite>();
    badge->m_BuildingSprite->SetDimensions(80, 80);
    badge->m_BuildingSprite->SetDepth(1);
    engine::Node* label = node->CreateChild("Bonus");
    label->GetTransform().SetLocalPosition({90, 15, 0});
    badge->m_Label = label->AddComponent<engine::ui::UILabel>();
    badge->m_Label->SetDimensions(120, 30);
    badge->m_Label->SetDepth(2);
    engine::Node* level = node->CreateChild("Level");
    level->GetTransform().SetLocalPosition({90, -15, 0});
    badge->m_LevelLebel = level->AddComponent<engine::ui::UILabel>();
    badge->m_LevelLebel->SetDimensions(120, 30);
    badge->m_LevelLebel->SetDepth(2);
    return badge;
}

void KXUIFieldAchieveHighBuildingUI::UpdateUI() {
    const BuildingGradeType grade = UserProgressQuery::GetAchievedBestBuildingGrade();
    const float ratio = GameDataQuery::GetClearRewardRatio(grade);
    if (ratio <= 1) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    const auto percent = static_cast<int64_t>(std::nearbyint(static_cast<double>(ratio - 1) * 100));
    m_Label->SetText(UIDisplayUtil::FormatPercentPlus(percent));
    const VezidErereBlockType level = GameDataQuery::GradeToVezidErereBlock(grade);
    m_BuildingSprite->spriteName = BuildingPicture::SpriteNameOf(grade);
    m_BuildingSprite->MakePixelPerfect();
    m_LevelLebel->SetText(LevelMarkText::Of(GameDataQuery::GetVezidErereBlockLevel(level)));
}

}  // namespace kx
