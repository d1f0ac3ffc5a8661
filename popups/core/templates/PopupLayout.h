#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"

namespace kx {

// Where the built-in popup templates put their parts, in UI units around the popup root (720 x 1280
// design screen, centre at the origin). Buttons are named by their job so a caller can find them by
// path: "<template>/Window/Buttons/<group>/<button>".
struct PopupLayout {
    using Rect = engine::ui::Rect;

    static constexpr int kScreenCover = 4096;
    static constexpr engine::ui::Color kDimColor{0, 0, 0, 0.6f};

    // Message box, error box and global error.
    static constexpr Rect kDialogPanel{-300, -260, 300, 260};
    static constexpr Rect kDialogTitle{-260, 150, 260, 230};
    static constexpr Rect kDialogMessage{-260, -100, 260, 140};
    static constexpr Rect kSingleButton{-120, -230, 120, -140};
    static constexpr Rect kLeftButton{-260, -230, -20, -140};
    static constexpr Rect kRightButton{20, -230, 260, -140};
    static constexpr Rect kCornerCloseButton{220, 190, 290, 250};

    // Terms: two text boxes, each with its tick box below it.
    static constexpr Rect kTermsPanel{-320, -560, 320, 560};
    static constexpr Rect kTermsTitle{-280, 460, 280, 540};
    static constexpr Rect kTermsText{-280, 120, 280, 440};
    static constexpr Rect kTermsTick{-280, 20, -180, 100};
    static constexpr Rect kTermsTickCaption{-160, 20, 280, 100};
    static constexpr Rect kInfoCollectText{-280, -380, 280, -60};
    static constexpr Rect kInfoCollectTick{-280, -480, -180, -400};
    static constexpr Rect kInfoCollectTickCaption{-160, -480, 280, -400};
    static constexpr float kTermsNoticeY = -520;

    // Toast.
    static constexpr Rect kToastLabel{-300, -60, 300, 60};
};

}  // namespace kx
