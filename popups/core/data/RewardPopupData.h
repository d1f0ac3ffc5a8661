#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "popups/core/data/ItemGetDisplayEntry.h"
#include "popups/core/framework/PopupData.h"

namespace kx {

// The requests of popups that live in later layers but are opened through PopupHelper. Each popup class
// takes its record (and may name it inside itself, e.g. `using ItemGetResultData = kx::ItemGetResultData;`).

class ItemGetResultData : public PopupData {
public:
    ItemGetResultData() : PopupData(PopupKind::ItemGetResult) {}
    ItemGetDisplayEntry entry;
    // Tells every open screen to refresh once the popup has hidden.
    bool refreshAfterHide = true;
};

class ItemListGetResultData : public PopupData {
public:
    ItemListGetResultData() : PopupData(PopupKind::ItemListGetResult) {}
    std::string title;
    std::vector<ItemGetDisplayEntry> entries;
};

class DailyRewardData : public PopupData {
public:
    DailyRewardData() : PopupData(PopupKind::DailyReward) {}
    // The highlighted day.
    int32_t DayIndex = 0;
    // Today's reward can be taken in this popup.
    bool IsReceiveMode = false;
};

// The records of the new-building popup and the gold-box question, which live above this layer.
class MakeNewBuildingData : public PopupData {
public:
    MakeNewBuildingData() : PopupData(PopupKind::MakeNewBuilding) {}
    uint32_t buildingItemId = 0;
};

class UseGoldBoxQuestionData : public PopupData {
public:
    UseGoldBoxQuestionData() : PopupData(PopupKind::UseGoldBoxQuestion) {}
    int32_t boxesUsed = 0;
    int32_t boxesAllowed = 0;
    int32_t price = 0;
    int64_t playerGold = 0;
};

}  // namespace kx
