#pragma once

#include <cstdint>

namespace engine {
class Node;
}

namespace kx {

class KXUIIngameMain;

// The small parts of the in-game screen's template: the finish-time skip button, the selected-block
// highlight, the block-select info and the strip behind the ad banner.
class IngameMainPartsTemplate {
public:
    static constexpr std::uint32_t kSkipTextId = 1277442;
    static constexpr float kSkipButtonX = 250;
    static constexpr float kSkipButtonY = -400;
    static constexpr float kSelectInfoY = 560;

    static void AddSkipButton(engine::Node& parent, KXUIIngameMain& screen);
    static void AddFocusBlock(engine::Node& parent, KXUIIngameMain& screen);
    static void AddBlockSelectInfo(engine::Node& parent, KXUIIngameMain& screen);
    static void AddBannerBG(engine::Node& parent);
};

}  // namespace kx
