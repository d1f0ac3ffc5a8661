#pragma once

#include <cstdint>

namespace engine {
class Node;
}

namespace kx {

class KXUIIngameMain;

// The small parts of the in-game screen's template: the top bar's buttons, the finish-time skip button,
// the selected-block highlight, the block-select info, the strip behind the ad banner and the common
// background.
class IngameMainPartsTemplate {
public:
    static constexpr std::uint32_t kSkipTextId = 1277442;
    static constexpr float kSkipButtonX = 250;
    static constexpr float kSkipButtonY = -400;
    static constexpr float kSelectInfoY = 560;

    static constexpr float kTopBarButtonY = -120;

    // Under the top bar: back to the field and restart on the left, building list and pause on the right.
    static void AddTopBarButtons(engine::Node& topBar, KXUIIngameMain& screen);
    static void AddSkipButton(engine::Node& parent, KXUIIngameMain& screen);
    static void AddFocusBlock(engine::Node& parent, KXUIIngameMain& screen);
    static void AddBlockSelectInfo(engine::Node& parent, KXUIIngameMain& screen);
    static void AddBannerBG(engine::Node& parent);
    // One full-screen background behind everything of the screen, the one that fades from the field.
    static void AddCommonBG(engine::Node& parent, KXUIIngameMain& screen);
};

}  // namespace kx
