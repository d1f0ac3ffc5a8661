#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
class Node;
}

namespace kx {

class KXUILandInfo;

// The empty ground of the town map, under everything else on it: a drag on it scrolls the land grid.
// The grid stays inside the land area (between the side buttons, the goods bar and the bottom
// buttons), so every shown land stays on the screen; a grid larger than the area on an axis covers it
// there instead. Buildings keep their own drag, and the ground holds still while a building is carried
// or flies to its land.
class KXUIFieldGround : public engine::Cloneable<KXUIFieldGround>, public engine::ui::UIEventHandler {
public:
    static constexpr int kDepth = -100;

    KXUILandInfo* m_LandInfo = nullptr;
    // In the space of the land grid's parent.
    engine::ui::Rect m_LandArea;

    // The ground over the whole screen under `parent`, scrolling `lands` from where they stand now.
    static KXUIFieldGround* Build(engine::Node& parent, KXUILandInfo& lands, engine::ui::Rect landArea);

    // Back to the rest position, then inside the area.
    void ResetScroll();
    // Moves the grid the least that puts it inside the area (after the lands changed).
    void KeepInside();
    engine::Vec3 GetScrollOffset() const;

    void OnDrag(engine::ui::Vec2 delta) override;

private:
    void MoveLands(engine::Vec3 delta);

    engine::Vec3 rest_;
};

}  // namespace kx
