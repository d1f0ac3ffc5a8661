/*
 * Fills one day cell: day text, up to two reward icons with counts, and the check mark, highlight
 * and glow. Set writes the first reward and records the state; UpdateRewardIcon2 adds the second
 * with that recorded state, so it has to come after Set. Parts the template leaves unset are
 * skipped, so a cell with one reward needs no second icon.
 */
#include "popups/daily/KXUIDailyRewardItemObject.h"

#include "engine/CloneMap.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/text/TextLookup.h"

namespace kx {
namespace {

// Only the first {0} is replaced: "Day {0}" with "3" gives "Day 3". A format without the mark
// comes back unchanged.
std::string ReplaceFirstArgument(std::string format, const std::string& value) {
    const size_t at = format.find("{0}");
    return at == std::string::npos ? format : format.replace(at, 3, value);
}

}  // namespace

bool KXUIDailyRewardItemObject::Set(DailyRewardCellState state, int32_t dayIndex, int32_t count,
                                    const std::string& iconAtlas, const std::string& iconSprite) {
    // dayIndex counts from 0 and the text from 1, so index 0 reads as day 1.
    const std::string day =
        ReplaceFirstArgument(TextLookup::GetText(kDayText).value_or(""), std::to_string(dayIndex + 1));
    for (auto* label : {m_DayLabel.Get(), m_DayLabel2.Get()}) {
        if (label != nullptr) {
            label->SetText(day);
        }
    }
    SetIcon(m_RewardIconSprite.Get(), iconAtlas, iconSprite);
    SetCount(m_RewardCount.Get(), count);
    UpdateCheckGroups(state);
    return true;
}

void KXUIDailyRewardItemObject::UpdateRewardIcon2(const std::string& iconAtlas, const std::string& iconSprite,
                                                  int32_t count) {
    if (m_RewardIconSprite2.Get() == nullptr) {
        return;
    }
    SetIcon(m_RewardIconSprite2.Get(), iconAtlas, iconSprite);
    SetCount(m_RewardCount2.Get(), count);
    UpdateCheckGroups(state_);
}

void KXUIDailyRewardItemObject::UpdateCheckGroups(DailyRewardCellState state) {
    state_ = state;
    if (auto* check = m_AlreadyGetRewardCheckGroup.Get()) {
        check->SetActive(state == DailyRewardCellState::AlreadyGetReward);
    }
    if (auto* background = m_BGTomorrowGroup.Get()) {
        background->SetActive(state == DailyRewardCellState::TomorrowReward);
    }
    // A taken day shows its check mark instead of its counts.
    const bool showCounts = state != DailyRewardCellState::AlreadyGetReward;
    // This switches the label's node, while SetCount switches the label itself; a count is seen
    // only when both are on, so the two can run in either order.
    for (auto* label : {m_RewardCount.Get(), m_RewardCount2.Get()}) {
        if (label != nullptr) {
            label->GetNode().SetActive(showCounts);
        }
    }
}

void KXUIDailyRewardItemObject::SetActiveEffect(bool active) {
    if (auto* effect = m_EfectGroup.Get()) {
        effect->SetActive(active);
    }
}

void KXUIDailyRewardItemObject::SetIcon(engine::ui::UISprite* sprite, const std::string& iconAtlas,
                                        const std::string& iconSprite) {
    if (sprite == nullptr) {
        return;
    }
    sprite->atlas = iconAtlas.empty() ? nullptr : ResourceCache::Load<engine::ui::UIAtlas>(iconAtlas);
    sprite->spriteName = iconSprite;
    // Comes last, so that it works on the new atlas and sprite name.
    sprite->MakePixelPerfect();
}

void KXUIDailyRewardItemObject::SetCount(engine::ui::UILabel* label, int32_t count) {
    if (label == nullptr) {
        return;
    }
    // Zero or less disables the label and leaves its old text; 1 is written as "x 1", and 2 or
    // more goes through the number formatter.
    label->SetEnabled(count >= 1);
    if (count > 1) {
        label->SetText(UIDisplayUtil::FormatBigNumber(count));
    } else if (count == 1) {
        label->SetText("x 1");
    }
}

void KXUIDailyRewardItemObject::RemapReferences(const engine::CloneMap& map) {
    m_DayLabel = map.Remap(m_DayLabel);
    m_DayLabel2 = map.Remap(m_DayLabel2);
    m_RewardIconSprite = map.Remap(m_RewardIconSprite);
    m_RewardCount = map.Remap(m_RewardCount);
    m_RewardIconSprite2 = map.Remap(m_RewardIconSprite2);
    m_RewardCount2 = map.Remap(m_RewardCount2);
    m_AlreadyGetRewardCheckGroup = map.Remap(m_AlreadyGetRewardCheckGroup);
    m_BGTomorrowGroup = map.Remap(m_BGTomorrowGroup);
    m_EfectGroup = map.Remap(m_EfectGroup);
}

}  // namespace kx
