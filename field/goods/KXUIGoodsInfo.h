#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "field/goods/GoodsInfoType.h"
#include "ingameui/effects/IngameEffectManager.h"

namespace engine {
class Node;
}
namespace engine::ui {
class TweenScale;
class UILabel;
class UIWidget;
}  // namespace engine::ui

namespace kx {

class KXUIWidgetAnchorController;

// The goods bar at the top of the screen: the player's gold and material. One bar lives for the whole
// process; its static operations are the one way to show a gain (pieces fly from a point to the bar's
// icon and the label counts up as each arrives), and they also fly new buildings to their land and
// flash merges on the field. Every flight is an effect of the bar's own effect manager, on its effect
// parent. The shown values are the bar's own: they follow spending within a tick,
// while gains appear piece by piece or when a caller sets them.
class KXUIGoodsInfo : public engine::Cloneable<KXUIGoodsInfo> {
public:
    using Callback = std::function<void()>;

    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kHoldSeconds = 30;
    static constexpr float kHiddenOffsetY = 2000;

    // Parts, set by Build.
    engine::Node* m_RootObject = nullptr;
    engine::Node* m_VisibleObject = nullptr;
    engine::Node* m_GoldGroup = nullptr;
    engine::Node* m_MaterialGroup = nullptr;
    engine::ui::UILabel* m_GoldLabel = nullptr;
    engine::ui::UILabel* m_MaterialLabel = nullptr;
    engine::ui::TweenScale* m_GoldAddedTween = nullptr;
    engine::ui::TweenScale* m_MaterialAddedTween = nullptr;
    engine::Node* m_GoldIconTransform = nullptr;
    engine::Node* m_MaterialIconTransform = nullptr;
    engine::Node* m_GoldEffectParent = nullptr;
    // The bar's own strip on its root node, kept at the screen's top by its anchor controller.
    engine::ui::UIWidget* m_AnchorWidget = nullptr;
    KXUIWidgetAnchorController* m_AnchorController = nullptr;

    // Builds the bar under the parent (none: a root node) and makes it the instance.
    static KXUIGoodsInfo* Create(engine::Node* parent = nullptr);
    static KXUIGoodsInfo* Get() { return instance_; }
    // Forgets the instance and destroys its node.
    static void Release();
    static void SetParent(engine::Node* parent);
    static void ReActive();
    // Cancels the tick and every running flight.
    static void Clear();
    static bool InitGoodsInfoType(GoodsInfoType type);
    static void SetGoodsInfoType(GoodsInfoType type);
    static void PushCurrGoodsInfoType();
    static void PopLastGoodsInfoType();
    static void ClearPushGoodsInfoTypes();
    static void InitGoldUI(int64_t gold);
    static void InitMaterial(int64_t material);
    static void SetCurrGold(int64_t gold);
    static void SetCurrMaterial(int64_t material);
    static void SyncCurrGold();
    static void SyncCurrMaterial();
    // Lowers a shown value that is above the player's; never raises one.
    static void UpdateGoodsUIValues();
    static void StopGoodsUIUpdate();
    static void StartGoodsUIUpdate();
    static void PlayShowAnimationAll();
    static void PlayHideAnimationAll();
    static void PlayGoldDirect(engine::Vec3 from, int64_t amount, float duration, Callback onEnd);
    static void PlayMaterialDirect(engine::Vec3 from, int64_t amount, float duration, Callback onEnd);
    static void PlayMoveBuildingDirect(uint32_t buildingId, float iconScale, engine::Vec3 from,
                                       engine::Vec3 to, Callback onEnd);
    static void PlayFieldMergeBuilding(engine::Vec3 worldPosition);

    int64_t GetShownGold() const { return shownGold_; }
    int64_t GetShownMaterial() const { return shownMaterial_; }
    GoodsInfoType GetGoodsInfoType() const { return type_; }
    bool IsGoldGroupShown() const { return goldShown_; }
    bool IsMaterialGroupShown() const { return materialShown_; }
    bool IsHolding() const { return hold_.IsRunning(); }
    // Flights still under way.
    int GetRunningFlightCount() const { return runningFlights_; }
    IngameEffectManager& Effects() { return *effects_; }

    void OnDestroy() override;

private:
    enum class Goods { Gold, Material };

    static void AnchorToScreenTop(KXUIGoodsInfo& bar);

    void Apply(GoodsInfoType type);
    void ShowGroup(engine::Node* group, bool& shown, bool show);
    void SetShown(Goods goods, int64_t value, bool bump);
    engine::Routine TickRoutine();
    engine::Routine HoldRoutine();
    static void PlayGoods(Goods goods, engine::Vec3 from, int64_t amount, Callback onEnd);
    // The bar's effects go: pieces in the air with their flights.
    void HideEffects();

    static inline KXUIGoodsInfo* instance_ = nullptr;

    int64_t shownGold_ = -1;
    int64_t shownMaterial_ = -1;
    GoodsInfoType type_ = GoodsInfoType::None;
    bool goldShown_ = true;
    bool materialShown_ = true;
    engine::RoutineHandle tick_;
    engine::RoutineHandle hold_;
    std::vector<GoodsInfoType> pushed_;
    int runningFlights_ = 0;
    // Made with the bar (the bar is never copied).
    std::shared_ptr<IngameEffectManager> effects_ = std::make_shared<IngameEffectManager>();
};

}  // namespace kx
