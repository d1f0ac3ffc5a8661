/*
 * Holds values shared by the whole process as static members. The first block is set here, while
 * the second is filled by GameConstantsBuilder::Build from the loaded tables. Code that reads the
 * second block before that sees 0, an empty list or a preset id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

// Fixed values of the game and the lists and ids derived from the tables once they are loaded.
class GameConstants {
public:
    static inline std::string StorePackageId = "com.kx.puzzle";
    static inline std::string StoreAppId = "0";
    static inline const std::string LanguageSettingKey = "VezidErereTranslate1";
    static inline std::string PrivacyPolicyUrl = "https://example.com/privacy";
    // Copied once at start-up, so a later change of PrivacyPolicyUrl does not reach it. It must
    // stay declared below PrivacyPolicyUrl, because the initialisation follows the order of
    // declaration.
    static inline std::string PrivacyPolicyUrlCopy = PrivacyPolicyUrl;
    static inline std::string StoreUrlFormat = "https://play.google.com/store/apps/details?id={0}";
    static inline const std::string TutorialSkillFocusName = "TutorialSkillFocus";
    static inline const std::string TutorialBuildingFocusName = "TutorialBuildingFocus";
    static inline const std::string TutorialLandFocusName = "TutorialLandFocus";
    static inline const std::string TutorialLandMergeFocusName = "TutorialLandMergeFocus";
    static inline const std::string TutorialBuyBuildingButtonName = "TutorialBuyBuildingBtn";
    static constexpr uint32_t FocusSkillUID = 89089;
    static constexpr uint32_t BalloonTutorialUID = 972291;
    static constexpr int64_t AdsCooldownHours = 48;

    static inline uint32_t OnceItemShopUID = 0;
    static inline uint32_t OnceItemUID = 0;
    static inline std::vector<uint32_t> BundleItemUIDs;
    static inline std::vector<uint32_t> BuildingShopItemUIDs;
    // Runs parallel to BuildingShopItemUIDs: index i holds the reward item of the shop item at
    // index i, or 0 when its drop gives none.
    static inline std::vector<uint32_t> BuildingShopRewardItemUIDs;
    static inline std::vector<uint32_t> ConsumeItemUIDs;
    // Runs parallel to ConsumeItemUIDs: index i holds the skill of the consumable at index i.
    static inline std::vector<uint32_t> ConsumeSkillUIDs;
    static inline std::vector<uint32_t> SelectableSkillUIDs;
    // The preset stays in force when the item table has no row of the matching type; the same
    // holds for the next two ids.
    static inline uint32_t GoldItemUID = 25089;
    static inline uint32_t MaterialItemUID = 25089;
    static inline uint32_t FreeBuildingItemUID = 25089;
    static inline uint32_t FirstBuildingItemUID = 0;
    static inline uint32_t TopBuildingItemUID = 0;
    static inline int32_t FirstBuildingLevel = 0;
    static inline int32_t TopBuildingLevel = 0;
    static inline int32_t LastNormalFieldLevel = 0;
    static inline std::vector<int32_t> RandomModeLevels;
    static inline uint32_t BestBuildingAchievementUID = 0;

    // The store's details address of a package id; the first argument is not used.
    static std::string GetStoreUrl(const std::string& appId, const std::string& packageId);
};

}  // namespace kx
