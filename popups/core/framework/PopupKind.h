#pragma once

#include <cstdint>

namespace kx {

// The key of the template table and of the popup cache: one template, one popup class and one data record
// per kind.
enum class PopupKind : int32_t {
    None = 0,
    Achievement = 1,
    AdsBuyInduce = 2,
    AppEvaluateRequest = 3,
    BuildingBoost = 4,
    CashShopGetResult = 5,
    Cheat = 6,
    Common = 7,
    CommonAutoHide = 8,
    DailyReward = 9,
    Error = 10,
    FreeBuildingMakeCountUpgrade = 11,
    GDPR = 12,
    GoldBoost = 13,
    InAppShop = 14,
    IngameBuildingAllInfo = 15,
    IngameBuildingBalloon = 16,
    ItemGetResult = 17,
    ItemListGetResult = 18,
    LevelResult = 19,
    MakeNewBuilding = 20,
    MaterialBoost = 21,
    UseGoldBoxQuestion = 22,
    SelectLanguageConfirm = 23,
    SelectLanguageList = 24,
    Setting = 25,
    SkillSelect = 26,
    IngamePause = 27,
    IngameSkillExplain = 28,
    Terms = 29,
    // The number of kinds; never opened.
    MaxCount = 30,
};

}  // namespace kx
