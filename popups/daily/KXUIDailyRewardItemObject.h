#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace kx {

// One day of the daily reward cycle: its day, its reward icons and counts, and whether it is the
// highlighted day, a later one or an earlier (taken) one.
class KXUIDailyRewardItemObject : public engine::Cloneable<KXUIDailyRewardItemObject> {
public:
    enum class DailyRewardCellState : int32_t { TomorrowReward = 0, OtherDay = 1, AlreadyGetReward = 2 };
    static constexpr uint32_t kDayText = 663298;

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_DayLabel;
    engine::Ref<engine::ui::UILabel> m_DayLabel2;
    engine::Ref<engine::ui::UISprite> m_RewardIconSprite;
    engine::Ref<engine::ui::UILabel> m_RewardCount;
    engine::Ref<engine::ui::UISprite> m_RewardIconSprite2;
    engine::Ref<engine::ui::UILabel> m_RewardCount2;
    engine::Ref<engine::Node> m_AlreadyGetRewardCheckGroup;
    engine::Ref<engine::Node> m_BGTomorrowGroup;
    engine::Ref<engine::Node> m_EfectGroup;

    bool Set(DailyRewardCellState state, int32_t dayIndex, int32_t count, const std::string& iconAtlas,
             const std::string& iconSprite);
    void UpdateRewardIcon2(const std::string& iconAtlas, const std::string& iconSprite, int32_t count);
    void UpdateCheckGroups(DailyRewardCellState state);
    void SetActiveEffect(bool active);

    DailyRewardCellState State() const { return state_; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    static void SetIcon(engine::ui::UISprite* sprite, const std::string& iconAtlas,
                        const std::string& iconSprite);
    static void SetCount(engine::ui::UILabel* label, int32_t count);

    DailyRewardCellState state_ = DailyRewardCellState::OtherDay;
};

}  // namespace kx
