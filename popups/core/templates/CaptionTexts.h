#pragma once

#include <cstdint>

namespace kx {

// The translation ids of the captions that the popup templates show: the game's own texts (category 2,
// indices from 4900), whose words data/generator/texts.py holds in English and Korean.
struct CaptionTexts {
    static constexpr uint32_t kSettingsTitle = 1254402;     // "Settings"
    static constexpr uint32_t kMusic = 1254658;             // "Music"
    static constexpr uint32_t kSound = 1254914;             // "Sound"
    static constexpr uint32_t kNotifications = 1255170;     // "Notifications"
    static constexpr uint32_t kPrivacy = 1255426;           // "Privacy"
    static constexpr uint32_t kRestorePurchases = 1255682;  // "Restore purchases"
    static constexpr uint32_t kQuit = 1255938;              // "Quit"
    static constexpr uint32_t kChangeLanguage = 1256194;    // "Change the language? The game starts again."
    static constexpr uint32_t kOk = 1256450;                // "OK"
    static constexpr uint32_t kCancel = 1256706;            // "Cancel"
    static constexpr uint32_t kTermsTitle = 1256962;        // "Terms"
    static constexpr uint32_t kIAgree = 1257218;            // "I agree"
    static constexpr uint32_t kYes = 1257474;               // "Yes"
    static constexpr uint32_t kNo = 1257730;                // "No"
    static constexpr uint32_t kClose = 1257986;             // "Close"
    static constexpr uint32_t kAgree = 1258242;             // "Agree"
    static constexpr uint32_t kDisagree = 1258498;          // "Disagree"
    static constexpr uint32_t kAdsConsent =
        1258754;  // "We and our partners use data to personalise ads. Do you agree?"
    static constexpr uint32_t kLearnMore = 1259010;          // "Learn more"
    static constexpr uint32_t kRatingTitle = 1259266;        // "Enjoying the game?"
    static constexpr uint32_t kRatingMessage = 1259522;      // "Please rate us in the store."
    static constexpr uint32_t kRate = 1259778;               // "Rate"
    static constexpr uint32_t kLater = 1260034;              // "Later"
    static constexpr uint32_t kNever = 1260290;              // "Never"
    static constexpr uint32_t kDailyRewardTitle = 1260546;   // "Daily reward"
    static constexpr uint32_t kTake = 1260802;               // "Take"
    static constexpr uint32_t kTakeDouble = 1261058;         // "Take x2"
    static constexpr uint32_t kAchievementsTitle = 1261314;  // "Achievements"
    static constexpr uint32_t kInProgress = 1261570;         // "In progress"
    static constexpr uint32_t kDone = 1261826;               // "Done"
    static constexpr uint32_t kClaim = 1262082;              // "Claim"
    static constexpr uint32_t kShopTitle = 1262338;          // "Shop"
    static constexpr uint32_t kBestValue = 1262594;          // "Best value"
    static constexpr uint32_t kMostPopular = 1262850;        // "Most popular"
    static constexpr uint32_t kMoreOffers = 1263106;         // "More offers"
    static constexpr uint32_t kRemoveAds = 1263362;          // "Remove the ads for good?"
    static constexpr uint32_t kThankYou = 1263618;           // "Thank you!"
    static constexpr uint32_t kGoldBoost = 1263874;          // "Gold boost"
    static constexpr uint32_t kWatch = 1264130;              // "Watch"
    static constexpr uint32_t kBuildingBoost = 1264386;      // "Building boost"
    static constexpr uint32_t kFreeBuildings = 1264642;      // "Free buildings"
    static constexpr uint32_t kUpgrade = 1264898;            // "Upgrade"
    static constexpr uint32_t kMax = 1265154;                // "MAX"
    static constexpr uint32_t kNewBuilding = 1265410;        // "New building"
    static constexpr uint32_t kBuildings = 1265666;          // "Buildings"
    static constexpr uint32_t kMaterialBoost = 1265922;      // "Material boost"
    static constexpr uint32_t kGoldBox = 1266178;            // "Gold box"
    static constexpr uint32_t kBuy = 1266434;                // "Buy"
    static constexpr uint32_t kNotEnoughGold = 1266690;      // "Not enough gold"
    static constexpr uint32_t kPause = 1266946;              // "Pause"
    static constexpr uint32_t kRestart = 1267202;            // "Restart"
    static constexpr uint32_t kGiveUp = 1267458;             // "Give up"
    static constexpr uint32_t kChooseSkill = 1267714;        // "Choose a skill"
    static constexpr uint32_t kFree = 1267970;               // "FREE"
};

}  // namespace kx
