#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace kx {

// The board's cut cells drawn once more over the blocks: a block falling past a cut corner passes under
// the hole instead of over it. Each cover repeats what the hole shows (the screen's background picture
// under the board's two background layers), so it looks the same as the hole while nothing passes.
class BoardHoleCovers {
public:
    // Where the covers are drawn and the layers they repeat.
    void Bind(engine::ui::UIPanel* panel, engine::ui::UISprite* lowerLayer, engine::ui::UISprite* upperLayer);
    // The screen's background behind the board, asked every frame (the stage's background fades).
    void SetBackdrop(std::function<const engine::ui::UISprite*()> backdrop) {
        backdrop_ = std::move(backdrop);
    }

    // One cover per hole centre, `inset` short of the cell on every side so the frame's lines stay seen.
    void Show(const std::vector<engine::Vec3>& holeCentres, float cellWidth, float cellHeight, float inset);
    void Hide();
    // Just over the blocks; hidden while that would draw them over the tutorial's dimming.
    void SetDepth(int depth, int ceiling);
    // Follows the layers' and the backdrop's colours.
    void Refresh();
    int Count() const { return shown_; }

private:
    struct Cover {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::ui::UISprite> backdrop;
        engine::Ref<engine::ui::UISprite> lower;
        engine::Ref<engine::ui::UISprite> upper;
    };
    Cover& Take(std::size_t index);

    engine::Ref<engine::ui::UIPanel> panel_;
    engine::Ref<engine::ui::UISprite> lowerLayer_;
    engine::Ref<engine::ui::UISprite> upperLayer_;
    std::function<const engine::ui::UISprite*()> backdrop_;
    std::vector<Cover> covers_;
    int shown_ = 0;
    bool belowCeiling_ = true;
};

}  // namespace kx
