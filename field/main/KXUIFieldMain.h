#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Color.h"
#include "tables/records/TableEnums.h"

namespace engine {
class Node;
}

namespace kx {

class IFieldTutorial;
class KXCommonBGLoader;
class KXUIBuildingShopItemList;
class KXUIBuildingShopItemObject;
class KXUIFieldAchieveHighBuildingUI;
class KXUIFieldBuildingBoost;
class KXUIFieldGoldBoost;
class KXUIFieldGround;
class KXUIFieldMain_Stage;
class KXUIFieldMakeDefaultBuildingBtn;
class KXUILandInfo;
class ServerPacket;

// The town map screen: the land grid, the building shop strip, the free-building button, the stage
// button and the side buttons. Its handlers turn presses into popups, rewarded ads and requests, and
// present the answers: a new building flies to its land, merges flash, gold flies to the goods bar.
// One instance per process, kept between visits.
class KXUIFieldMain : public engine::Cloneable<KXUIFieldMain> {
public:
    using StageCallback = std::function<void(FieldListKind)>;

    static constexpr float kShowAnimationSeconds = 0.5f;
    static constexpr float kHideAnimationSeconds = 0.4f;
    static constexpr float kGoldFlySeconds = 0.25f;
    static constexpr float kAchievementCheckSeconds = 0.2f;
    static constexpr uint32_t kAllClearedText = 654082;
    static constexpr uint32_t kStageText = 539906;

    // Parts, set by Create.
    KXUIFieldMain_Stage* m_NormalStage = nullptr;
    engine::Node* m_AdsRemoveButtonGroup = nullptr;
    engine::Node* m_DailyRewardGroup = nullptr;
    engine::Node* m_BuildingShopGroup = nullptr;
    engine::Node* m_AchievementUIGroup = nullptr;
    engine::Node* m_AchievementGuideGroup = nullptr;
    KXUILandInfo* m_UILandInfo = nullptr;
    KXUIFieldGround* m_Ground = nullptr;
    engine::Node* m_DefaultFreeGoldStartPosTransform = nullptr;
    KXUIFieldMakeDefaultBuildingBtn* m_FieldMakeDefaultBuildBtn = nullptr;
    KXUIFieldBuildingBoost* m_BuildingBoost = nullptr;
    KXUIFieldGoldBoost* m_GoldBoost = nullptr;
    KXUIFieldAchieveHighBuildingUI* m_AchieveHighBuildingUI = nullptr;
    KXUIBuildingShopItemList* m_ShopItemList = nullptr;
    KXCommonBGLoader* m_CommonBGLoader = nullptr;
    // The developer test button, built only when the app runs in tool mode.
    engine::Node* m_TestButton = nullptr;
    // Buttons by name, for the side bars.
    engine::Node* m_ButtonBar = nullptr;

    // The instance, built under the parent (none: a root node) when there is none.
    static KXUIFieldMain* Create(engine::Node* parent = nullptr);
    static KXUIFieldMain* Get() { return instance_; }
    static void FreeInstance() { instance_ = nullptr; }

    void SetParent(engine::Node* parent);
    void SetActive(bool active);
    void Release();
    bool Initialize(StageCallback stageCallback);
    void InitShow();
    void PlayShowAnimation();
    void PlayHideAnimation();
    // Blends the common background to the field's colour, from the loading screen's colour when it
    // shows one.
    void PlayBGDirect();
    // White with alpha 0 before the background exists.
    engine::ui::Color GetCommonBGColor() const;
    float GetShowAnimationDuration() const { return kShowAnimationSeconds; }
    float GetHideAnimationDuration() const { return kHideAnimationSeconds; }
    // The tutorial of the scene, for the steps that the building answers complete; none outside one.
    void SetTutorial(IFieldTutorial* tutorial) { tutorial_ = tutorial; }

    // Land and view operations.
    void UpdateLandUIObjectAll();
    void UpdateLandInfoObjectOnce(int32_t landId, uint32_t buildingId, int64_t makeGoldStartTimeSec);
    engine::Vec3 GetBuildingDragWorldPos(int32_t landId) const;
    void BackToParentWorldMoveTween(int32_t landId, engine::Vec3 worldPosition);
    void PlayScaleBuildingObject(int32_t landId);
    void AddTutorialBuildingFocusComponent(int32_t landId, const std::string& name);
    void IncDragLockerObjectCount();
    void DecDragLockerObjectCount();
    void UpdateBuildingShopItemList();
    void UpdateAchievementHighBuildingUI();
    void UpdateRemoveAdsButton();
    void UpdateStageEnterUI();

    // Button handlers.
    void OnClickOpenBuildingShop();
    void OnClickMakeDefaultBuilding();
    void OnClickBuyItem(KXUIBuildingShopItemObject& item, uint32_t shopItemId);
    void OnClickMakeAdsBuildingShopBuilding();
    void OnClickBuildingShopAds();
    void OnClickDailyReward();
    void OnClickAchievement();
    void OnClickSetting();
    void OnClickGetGoldBoost();
    void OnClickGetBuildingBoost();
    void OnClickFreeBuildingMakeCountUpgrade();
    void OnClickBuyAdsRemove();
    void OnClickTest();

    void OnEnable() override;
    void OnDestroy() override;

private:
    enum class NewBuildingKind { Default, Shop, Ads };

    void BuildLayout();
    engine::Node* AddButton(const std::string& name, const std::string& sprite, engine::Vec3 position,
                            std::function<void()> handler);
    void PresentNewBuilding(NewBuildingKind kind, ServerPacket& response, engine::Vec3 origin);
    void UnlockLandBuying();
    engine::Routine AchievementGuideCheck();

    static inline KXUIFieldMain* instance_ = nullptr;

    StageCallback stageCallback_;
    IFieldTutorial* tutorial_ = nullptr;
};

}  // namespace kx
