/*
 * Declares a popup that leaves its content to one list component, which the template assigns and a
 * cloned popup remaps to its own copy.
 */
#pragma once

#include "engine/Ref.h"
#include "popups/achievement/KXUIAchievementItemList.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// The list of achievements; refreshed each time it is shown.
class KXPopup_Achievement : public engine::Cloneable<KXPopup_Achievement, KXPopupObject> {
public:
    class AchievementData : public PopupData {
    public:
        // Fixes the kind to the one the popup's template is registered under, so a caller has
        // nothing to fill in.
        AchievementData() : PopupData(PopupKind::Achievement) {}
    };

    // Template settings.
    engine::Ref<KXUIAchievementItemList> m_ShopItemList;

    void UpdateUIState(bool reposition);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
};

}  // namespace kx
