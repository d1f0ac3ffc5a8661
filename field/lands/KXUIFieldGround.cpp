/*
 * Scrolls the land grid when the empty ground is dragged and keeps it within the land area.
 * Dragging, resetting and refitting all go through MoveLands, which shifts the grid and then
 * corrects it by its shown box.
 */
#include "field/lands/KXUIFieldGround.h"

#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIWidget.h"
#include "field/lands/KXUILandInfo.h"

namespace kx {

using engine::Vec3;
using engine::ui::Rect;

namespace {

// Wider and taller than any screen's virtual size.
constexpr int kGroundSize = 4000;

// How far the span [min, max] moves to lie inside [areaMin, areaMax], or to cover it when larger.
float Constrain(float min, float max, float areaMin, float areaMax) {
    // A span larger than the area must leave no gap: 10 to 410 over an area of 0 to 300 moves by
    // -10. A smaller one must not stick out: -20 to 80 moves by 20.
    if (max - min > areaMax - areaMin) {
        return min > areaMin ? areaMin - min : max < areaMax ? areaMax - max : 0.0f;
    }
    return min < areaMin ? areaMin - min : max > areaMax ? areaMax - max : 0.0f;
}

}  // namespace

KXUIFieldGround* KXUIFieldGround::Build(engine::Node& parent, KXUILandInfo& lands, Rect landArea) {
    engine::Node* node = parent.CreateChild("Ground");
    auto* widget = node->AddComponent<engine::ui::UIWidget>();
    widget->SetDimensions(kGroundSize, kGroundSize);
    widget->SetDepth(kDepth);
    node->AddComponent<engine::ui::BoxCollider>();
    auto* ground = node->AddComponent<KXUIFieldGround>();
    ground->m_LandInfo = &lands;
    ground->m_LandArea = landArea;
    // The rest position is wherever the grid stands now, so the lands must be placed before Build.
    ground->rest_ = lands.GetTransform().GetLocalPosition();
    return ground;
}

void KXUIFieldGround::ResetScroll() {
    m_LandInfo->GetTransform().SetLocalPosition(rest_);
    KeepInside();
}

void KXUIFieldGround::KeepInside() {
    // A zero move still runs the correction.
    MoveLands({});
}

Vec3 KXUIFieldGround::GetScrollOffset() const {
    return m_LandInfo->GetTransform().GetLocalPosition() - rest_;
}

void KXUIFieldGround::OnDrag(engine::ui::Vec2 delta) {
    const bool buildingBusy =
        m_LandInfo->GetDragLockerCount() > 0 || !engine::ui::UIDragDropItem::GetCarriedItems().empty();
    if (!buildingBusy) {
        MoveLands({delta.x, delta.y, 0});
    }
}

void KXUIFieldGround::MoveLands(Vec3 delta) {
    engine::Transform& transform = m_LandInfo->GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + delta);
    // The box is read after the shift, so the correction fits the new place. Without a box the
    // shift stands uncorrected.
    if (const std::optional<Rect> box = m_LandInfo->GetShownLandsBox()) {
        const Vec3 back{Constrain(box->x0, box->x1, m_LandArea.x0, m_LandArea.x1),
                        Constrain(box->y0, box->y1, m_LandArea.y0, m_LandArea.y1), 0};
        transform.SetLocalPosition(transform.GetLocalPosition() + back);
    }
}

}  // namespace kx
