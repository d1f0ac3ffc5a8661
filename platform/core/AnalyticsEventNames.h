/*
 * Gives each reported name one spelling, as a compile-time string with the same text as its
 * identifier. The strings are not registered anywhere here; they become std::string when passed to
 * a call such as AnalyticsService::LogEvent. Changing a text changes the name that is reported
 * from then on, apart from what was logged under the old one, so identifier and text are best kept
 * equal.
 */
#pragma once

namespace kx {

// The event and user-property names of the game.
struct AnalyticsEventNames {
    // The one name without a prefix; the others start with usr_, lvl_, chk_ or dev_.
    static constexpr const char* CreateVersion = "CreateVersion";
    static constexpr const char* usr_BuyLand = "usr_BuyLand";
    static constexpr const char* usr_MergeLand = "usr_MergeLand";
    static constexpr const char* usr_FreeBuildingUpgrade = "usr_FreeBuildingUpgrade";
    static constexpr const char* usr_FreeBuildingCountUp = "usr_FreeBuildingCountUp";
    static constexpr const char* usr_CompleteAchieve = "usr_CompleteAchieve";
    static constexpr const char* lvl_Enter = "lvl_Enter";
    static constexpr const char* lvl_Failed = "lvl_Failed";
    static constexpr const char* lvl_Giveup = "lvl_Giveup";
    static constexpr const char* lvl_Clear = "lvl_Clear";
    static constexpr const char* usr_CardBuy = "usr_CardBuy";
    static constexpr const char* usr_UseSkill = "usr_UseSkill";
    static constexpr const char* usr_UseConsume = "usr_UseConsume";
    static constexpr const char* usr_EarnConsume = "usr_EarnConsume";
    static constexpr const char* usr_Login = "usr_Login";
    static constexpr const char* usr_CreateGuest = "usr_CreateGuest";
    static constexpr const char* usr_DataSyncConfirm = "usr_DataSyncConfirm";
    static constexpr const char* chk_ClickRewardAds = "chk_ClickRewardAds";
    static constexpr const char* chk_ShowRewardAds = "chk_ShowRewardAds";
    static constexpr const char* chk_CancelRewardAds = "chk_CancelRewardAds";
    static constexpr const char* chk_FailedRewardAds = "chk_FailedRewardAds";
    static constexpr const char* chk_BuyPurchase = "chk_BuyPurchase";
    // The rewarded ad returns this from ExceptionEventName. The interstitial returns its own
    // "AdsException" without the prefix, so the two ad kinds use different event names.
    static constexpr const char* dev_AdsException = "dev_AdsException";
    static constexpr const char* dev_AdsEventNoneCallback = "dev_AdsEventNoneCallback";
    static constexpr const char* dev_AdsAlreadyLoaded = "dev_AdsAlreadyLoaded";
    static constexpr const char* dev_ADFinishInCoroutine = "dev_ADFinishInCoroutine";
    static constexpr const char* dev_AdsLoadTimeOut = "dev_AdsLoadTimeOut";
    static constexpr const char* dev_AdsLoadFailed = "dev_AdsLoadFailed";
    static constexpr const char* dev_ByProductFailed = "dev_ByProductFailed";
    static constexpr const char* dev_AppQuit = "dev_AppQuit";
    static constexpr const char* dev_RequestPermission = "dev_RequestPermission";
    static constexpr const char* dev_DiskFullQuit = "dev_DiskFullQuit";
    static constexpr const char* dev_HackingLocalData = "dev_HackingLocalData";
    static constexpr const char* dev_HackingTimeData = "dev_HackingTimeData";
    static constexpr const char* dev_SaveLocalDataError = "dev_SaveLocalDataError";
    static constexpr const char* dev_LoadLocalDataError = "dev_LoadLocalDataError";
    static constexpr const char* dev_FailedLoadLastStage = "dev_FailedLoadLastStage";
    // Stands apart from the other chk_ names, so a search by prefix has to look past the dev_
    // block.
    static constexpr const char* chk_TestLog = "chk_TestLog";
};

}  // namespace kx
