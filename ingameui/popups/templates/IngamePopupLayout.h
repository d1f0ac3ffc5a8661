#pragma once

#include "engine/ui/Geometry.h"

namespace kx {

// Where the in-game popup templates put their parts, in UI units around the popup root (720 x 1280
// design screen, centre at the origin). Buttons are named by their job so a caller finds them by path:
// "<template>/Window/Buttons/<button>".
struct IngamePopupLayout {
    using Rect = engine::ui::Rect;

    // Below the message box (100), which the pause popup's restart question opens above it.
    static constexpr int kPopupDepth = 60;
    // Above the skill select popup that opens it.
    static constexpr int kExplainDepth = 80;

    static constexpr Rect kPanel{-320, -440, 320, 440};
    static constexpr Rect kTitle{-280, 340, 280, 420};
    static constexpr Rect kCornerClose{240, 360, 310, 430};

    // Pause.
    static constexpr Rect kBgmButton{-250, 160, -20, 260};
    static constexpr Rect kSfxButton{20, 160, 250, 260};
    // The switches' pictures paint their note or speaker at the left end; the caption takes the rest.
    static constexpr float kSwitchSymbolWidth = 48;
    static constexpr Rect kRestartButton{-200, -20, 200, 80};
    static constexpr Rect kGiveUpButton{-200, -160, 200, -60};

    // Level result.
    static constexpr Rect kClearLabel{-280, 220, 280, 320};
    static constexpr Rect kMaterialLabel{-200, 100, 200, 180};
    // The crystal that says the counted reward is material, left of the number.
    static constexpr Rect kMaterialIcon{-130, 110, -70, 170};
    // The building bonus: what it is, then one line of the building's merge level and the bonus it adds.
    static constexpr Rect kBuildingCaption{-280, 30, 280, 80};
    static constexpr Rect kBuildingSprite{-210, -60, -130, 20};
    static constexpr Rect kBuildingLevel{-120, -60, 10, 20};
    static constexpr Rect kBonusPercent{10, -60, 220, 20};
    static constexpr Rect kRetryButton{-280, -400, -20, -300};
    static constexpr Rect kExitButton{20, -400, 280, -300};
    static constexpr Rect kAdsButton{-200, -260, 200, -160};

    // Skill select: the items side by side on a grid, the icons that fly to them.
    static constexpr float kGridTop = 80;
    static constexpr float kItemWidth = 190;
    static constexpr int kIconMovers = 3;
    static constexpr Rect kItemIcon{-70, -70, 70, 70};
    static constexpr Rect kItemLabel{-80, -120, 80, -80};
    static constexpr Rect kItemExplain{-40, 80, 40, 130};
    static constexpr Rect kMoverIcon{-70, -70, 70, 70};

    // Skill explanation: the demonstration board is drawn at this scale, its panels above the window's.
    static constexpr int kDemoBoardDepth = kExplainDepth + 10;
    static constexpr float kDemoBoardScale = 0.5f;
    static constexpr float kDemoBoardY = -120;
    static constexpr Rect kSkillIcon{-280, 260, -160, 380};
    static constexpr Rect kSkillName{-140, 300, 280, 370};
    static constexpr Rect kSkillExplain{-280, 140, 280, 250};
};

}  // namespace kx
