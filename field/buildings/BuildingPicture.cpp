/*
 * Draws a building as a sprite with its level number in a label on top. Build makes both widgets
 * and leaves them hidden; Show then picks sprite and number from the building id.
 */
#include "field/buildings/BuildingPicture.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/display/UIDisplayUtil.h"
#include "localserver/rules/GameDataQuery.h"
#include "tables/records/ItemRecords.h"

namespace kx {

// A grade without an item row, or with a row that names no icon, falls back to the merge number
// sprite.
std::string BuildingPicture::SpriteNameOf(BuildingGradeType grade) {
    const KXItemData_Building* item = GameDataQuery::GetBuildingItemByGrade(grade);
    return item != nullptr && !item->IconSprite.empty()
               ? item->IconSprite
               : UIDisplayUtil::GetMergeNumberSpriteName(GameDataQuery::GradeToVezidErereBlock(grade));
}

BuildingPicture BuildingPicture::Build(engine::Node& parent, int baseDepth) {
    BuildingPicture picture;
    picture.sprite = parent.CreateChild("Building")->AddComponent<engine::ui::UISprite>();
    picture.sprite->SetDimensions(kSize, kSize);
    // The level sits in the picture's lower right corner, as a badge, so the house itself stays in view.
    engine::Node* levelNode = picture.sprite->GetNode().CreateChild("Level");
    // With the sizes above this is (75 - 32, -75 + 26) = (43, -49), so the label's right and lower
    // edges meet the picture's.
    levelNode->GetTransform().SetLocalPosition(
        {kSize * 0.5f - kLevelWidth * 0.5f, -kSize * 0.5f + kLevelHeight * 0.5f, 0});
    picture.level = levelNode->AddComponent<engine::ui::UILabel>();
    picture.level->SetDimensions(kLevelWidth, kLevelHeight);
    picture.level->SetFontSize(kLevelFontSize);
    picture.level->SetOverflow(engine::ui::UILabel::Overflow::ShrinkContent);
    picture.level->effectStyle = engine::ui::UILabel::Effect::Outline;
    picture.SetDepth(baseDepth);
    picture.Show(0);
    return picture;
}

void BuildingPicture::Show(uint32_t buildingId) {
    const BuildingGradeType grade = GameDataQuery::GetBuildingGradeOfItem(buildingId);
    const int32_t number = GameDataQuery::GetBuildingLevel(grade);
    const bool shown = buildingId != 0 && number > 0;
    // The label's node is a child of the sprite's, so this one switch hides both. Their old sprite
    // name and text stay until the next shown building.
    sprite->GetNode().SetActive(shown);
    if (shown) {
        sprite->spriteName = SpriteNameOf(grade);
        level->SetText(std::to_string(number));
    }
}

void BuildingPicture::SetDepth(int baseDepth) {
    // The level must stay one depth above the sprite or the picture would cover it.
    sprite->SetDepth(baseDepth);
    level->SetDepth(baseDepth + 1);
}

}  // namespace kx
