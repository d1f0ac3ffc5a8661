/*
 * Places a bubble at a building's world position, pushes it back inside the screen and fills up to
 * three rows with the levels after that building. The bubble's height follows the tallest icon
 * shown, using a base height measured once in OnInitialize. Hiding records the frame and the
 * position, which WasHiddenThisFrameAt later compares.
 */
#include "field/popups/KXPopup_IngameBuildingBalloon.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Time.h"
#include "field/main/FieldButton.h"
#include "localserver/rules/GameDataQuery.h"
#include "tables/records/ItemRecords.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx {

bool KXPopup_IngameBuildingBalloon::OnInitialize() {
    const auto* bubble = m_BGSprite.Get();
    const auto* scale = m_ScaleTransform.Get();
    const auto* last = m_InfoItems[2].Get();
    // The base is the bubble's height without its scaled icon. A bubble of 500 with scale 0.5 and
    // an icon of 200 gives 500 - 100 = 400. If a reference is empty, the default of 350 stays.
    if (bubble && scale && last) {
        baseHeight_ = static_cast<float>(bubble->GetHeight()) -
                      scale->GetTransform().GetLocalScale().y * static_cast<float>(last->GetIconHeight());
    }
    if (engine::Node* catcher = m_TouchCatcher.Get()) {
        FieldButton::Attach(*catcher, 4096, [this] { Close(true); });
    }
    return true;
}

bool KXPopup_IngameBuildingBalloon::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const BuildingBalloonData*>(data) != nullptr;
}

bool KXPopup_IngameBuildingBalloon::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<BuildingBalloonData>(GetPopupData());
    if (!data_) {
        return false;
    }
    // Clicks mostly land on the touch catcher, which closes the balloon first; a drag, wherever it starts,
    // closes it before it moves anything.
    touches_.Subscribe([this](engine::Node&) { Close(true); }, [this](engine::Node&) { Close(true); });
    engine::Node* position = m_PosTransform.Get();
    engine::ui::UISprite* bubble = m_BGSprite.Get();
    // Must come before the edge check below, which reads the local x that results from this world
    // position.
    if (position) {
        position->GetTransform().SetPosition(data_->worldPosition);
    }
    if (bubble && position && m_ScreenOffsetaTransform.Get()) {
        const float width = ScreenMetrics::GetVirtualWidth();
        const engine::ui::Rect corners = bubble->GetLocalCorners();
        const float x = position->GetTransform().GetLocalPosition().x;
        const float left = corners.x0 + x;
        const float right = corners.x1 + x;
        // Starts at 0 so that an offset from an earlier show is undone. With a width of 720 the
        // edges are -360 and 360; a bubble reaching from 50 to 450 gets 360 - 450 = -90. The left
        // edge is tested first, and only one side is corrected.
        float shift = 0;
        if (left < -width / 2) {
            shift = -width / 2 - left;
        } else if (right > width / 2) {
            shift = width / 2 - right;
        }
        m_ScreenOffsetaTransform.Get()->GetTransform().SetLocalPosition({shift, 0, 0});
    }
    const int32_t level =
        GameDataQuery::GetBuildingLevel(GameDataQuery::GetBuildingGradeOfItem(data_->buildingItemId));
    int tallest = 0;
    for (size_t i = 0; i < m_InfoItems.size(); ++i) {
        KXUIBuildingInfoItemObject* row = m_InfoItems[i].Get();
        if (row == nullptr) {
            continue;
        }
        // A building of level 4 gets rows 5, 6 and 7. Near the top level the table has no entry
        // for some of them, and those rows are switched off.
        const int32_t rowLevel = level + 1 + static_cast<int32_t>(i);
        const KXItemData_Building* building = GameDataQuery::GetBuildingItemByLevel(rowLevel);
        row->SetActive(building != nullptr);
        if (building != nullptr) {
            row->Set(building->IconSprite, rowLevel);
            row->SetSilhouette(data_->bestBuildingLevel < rowLevel);
            // Hidden rows do not count; if none is shown, tallest stays 0 and the bubble shrinks
            // to its base height.
            tallest = std::max(tallest, row->GetIconHeight());
        }
    }
    if (bubble && m_ScaleTransform.Get()) {
        const float scale = m_ScaleTransform.Get()->GetTransform().GetLocalScale().y;
        bubble->SetHeight(
            static_cast<int>(std::nearbyint(scale * static_cast<float>(tallest) + baseHeight_)));
    }
    return true;
}

void KXPopup_IngameBuildingBalloon::OnHide() {
    touches_.Unsubscribe();
    // The position has to be saved before the data is released, since it lives in the data.
    if (data_) {
        lastShownPosition_ = data_->worldPosition;
    }
    data_.reset();
    lastHideFrame_ = engine::Time::GetFrameCount();
}

void KXPopup_IngameBuildingBalloon::OnDestroy() {
    touches_.Unsubscribe();
    KXPopupObject::OnDestroy();
}

bool KXPopup_IngameBuildingBalloon::WasHiddenThisFrameAt(engine::Vec3 worldPosition) const {
    // The positions are compared with ==, so a caller should pass the same value it opened the
    // balloon with. The frame starts at -1, which keeps a balloon that was never hidden from
    // matching a frame count of zero or more.
    return lastHideFrame_ == engine::Time::GetFrameCount() && lastShownPosition_ == worldPosition;
}

void KXPopup_IngameBuildingBalloon::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_BGSprite = map.Remap(m_BGSprite);
    m_PosTransform = map.Remap(m_PosTransform);
    m_ScreenOffsetaTransform = map.Remap(m_ScreenOffsetaTransform);
    m_ScaleTransform = map.Remap(m_ScaleTransform);
    for (auto& row : m_InfoItems) {
        row = map.Remap(row);
    }
    m_TouchCatcher = map.Remap(m_TouchCatcher);
}

}  // namespace kx
