#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}
namespace engine::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine::ui

namespace kx {

class KXUIBuildingObject;
class KXUIWidgetDepthController;
class UIButton;

// One land cell of the town map: owned, open for sale or hidden, the price of the next land, the
// building on it with its gold badges. A tap buys an open land, collects the gold of an owned land or
// shows the building's balloon.
class KXUILandInfoObject : public engine::Cloneable<KXUILandInfoObject> {
public:
    static constexpr float kGoldFlySeconds = 0.25f;

    float m_GoldIncAnimPlayDelayTimeMin = 0.5f;
    float m_GoldIncAnimPlayDelayTimeMax = 3;
    int m_DefaultLandSize = 200;
    float m_CalcDepthAdjustHeight = -500;
    float m_CalcDepthFactorEx = -20;

    // Parts, set by CreateInstance.
    KXUIBuildingObject* m_BuildingObject = nullptr;
    engine::ui::UIWidget* m_LandWidget = nullptr;
    engine::ui::UISprite* m_LandSprite = nullptr;
    engine::Node* m_BuyGroup = nullptr;
    engine::Node* m_DontBuyGroup = nullptr;
    engine::Node* m_GoldPriceGroup = nullptr;
    engine::Node* m_MaterialPriceGroup = nullptr;
    engine::ui::UILabel* m_BuyPriceLabel = nullptr;
    KXUIWidgetDepthController* m_BuyDepthController = nullptr;
    UIButton* m_Button = nullptr;
    engine::Node* m_GoldIncAnimObject = nullptr;

    // A new, shown cell under the parent.
    static KXUILandInfoObject* CreateInstance(engine::Node& parent);

    int32_t BuyPrice() const { return buyPrice_; }
    int32_t LandID() const { return landId_; }
    bool IsOwn() const { return isOwn_; }
    bool IsShow() const { return isShow_; }
    uint32_t BuildingID() const { return buildingId_; }
    int64_t MakeGoldStartTimeSec() const { return makeGoldStartTimeSec_; }
    float MaxGoldTimeSec() const { return maxGoldTimeSec_; }
    // The cell's own tutorial focus name; empty while it carries none.
    const std::string& GetTutorialFocusName() const;

    bool Set(int32_t buyPrice, int32_t landId, bool isOwn, bool isShow, uint32_t buildingId,
             int64_t makeGoldStartTimeSec);
    void SetBuildingInfo(uint32_t buildingId, int64_t makeGoldStartTimeSec);
    void UpdateUI();
    void UpdateDepth();
    void OnClickBuyLand();
    void SetLocalPosition(engine::Vec3 position);
    void SetWidgetScale(float scale);
    void AddTutorialBuildingFocusComponent(const std::string& name);
    void AddTutorialLandFocusComponent(const std::string& name);
    void SetActive(bool active);
    bool GetActive() const;

    void OnEnable() override;
    void Update() override;

private:
    void UpdateGoldBadges(float elapsed);
    void UpdateGoldAnimation(float elapsed);
    float ElapsedSinceGoldStart() const;
    void DrawCoinCountdown();
    void CollectGold();
    void BuyLand();

    int32_t buyPrice_ = 0;
    int32_t landId_ = 0;
    bool isOwn_ = false;
    bool isShow_ = false;
    uint32_t buildingId_ = 0;
    int64_t makeGoldStartTimeSec_ = 0;
    float maxGoldTimeSec_ = 0;
    float coinCountdown_ = 0;
};

}  // namespace kx
