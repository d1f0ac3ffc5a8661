/*
 * Sets texture offsets and scales on materials in three ways: a scroll on a material passed in, an
 * endless scroll on a widget's own copy, and a one-time mapping of a quad onto a sprite. The two
 * scrolling components add speed times frame time in Update and do nothing while they have no
 * material.
 */
#include "ingameui/effects/TextureAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "foundation/time/TimeHelper.h"

namespace kx {
namespace {

// The fractional part, made positive.
float Frac(float value) {
    // Truncation goes toward zero, so 1.25 gives 0.25, while -0.25 gives -0.25 and becomes 0.75 on
    // the next line.
    const float part = value - std::trunc(value);
    return part < 0 ? part + 1 : part;
}

// A material instance of the widget's own, so that scrolling it moves no other widget.
std::shared_ptr<engine::ui::Material> OwnMaterial(engine::ui::UIWidget& widget) {
    const std::shared_ptr<engine::ui::Material> shared = engine::ui::UIWidgetMaterial::Get(widget);
    // A widget without a material gets a default one, so callers need not check the result for
    // null.
    auto instance =
        shared ? std::make_shared<engine::ui::Material>(*shared) : std::make_shared<engine::ui::Material>();
    engine::ui::UIWidgetMaterial::Set(widget, instance);
    return instance;
}

}  // namespace

void KXUvAnimation::SetMaterial(std::shared_ptr<engine::ui::Material> material) {
    material_ = std::move(material);
    if (material_) {
        material_->textureScale = {m_fTilingX, m_fTilingY};
    }
}

void KXUvAnimation::Start() {
    if (!material_) {
        return;
    }
    // The distance until the window's far edge reaches a whole texture: a tiling of 0.25 gives
    // 0.75, and a tiling of 1 gives 1 - 0 = 1.
    endOffset_ = {1 - Frac(m_fTilingX), 1 - Frac(m_fTilingY)};
    // Follows that far edge: offset 0 and tiling 0.25 start it at 0.25, so it passes 1 after a
    // scroll of 0.75, the same distance as endOffset_.
    progress_ = {Frac(m_fOffsetX + m_fTilingX), Frac(m_fOffsetY + m_fTilingY)};
}

void KXUvAnimation::OnEnable() {
    m_fOffsetX = 0;
    m_fOffsetY = 0;
}

void KXUvAnimation::Update() {
    if (!material_) {
        return;
    }
    const float step = TimeHelper::GetDeltaTime() * TimeHelper::GetTimeScale();
    m_fOffsetX += step * m_fScrollSpeedX;
    m_fOffsetY += step * m_fScrollSpeedY;
    if (!m_bRepeat) {
        progress_.x += step * m_fScrollSpeedX;
        // The first axis to leave 0..1 is set to its end offset and stops the component for both.
        // The comparisons are strict, so an axis resting at 0 (tiling 1, speed 0) does not end the
        // run.
        if (progress_.x < 0 || progress_.x > 1) {
            m_fOffsetX = endOffset_.x;
            SetEnabled(false);
        }
        progress_.y += step * m_fScrollSpeedY;
        if (progress_.y < 0 || progress_.y > 1) {
            m_fOffsetY = endOffset_.y;
            SetEnabled(false);
        }
    }
    // The sign stays: -0.25 is drawn as -0.25, which the window wraps.
    material_->textureOffset = {m_fOffsetX - std::trunc(m_fOffsetX), m_fOffsetY - std::trunc(m_fOffsetY)};
}

void KXAnimatedUVs::Awake() {
    if (auto* widget = GetNode().GetComponent<engine::ui::UIWidget>()) {
        material_ = OwnMaterial(*widget);
    }
}

void KXAnimatedUVs::Update() {
    if (!material_) {
        return;
    }
    // The sum is not wrapped, so GetOffset returns the whole distance: a rate of 1 over 2.5
    // seconds gives 2.5.
    offset_ = offset_ + uvAnimationRate * engine::Time::GetDeltaTime();
    material_->textureOffset = offset_;
}

void KXUVMapping::Start() {
    engine::ui::UISprite* sprite = m_MeshFilter.Get();
    if (sprite == nullptr) {
        return;
    }
    // Both boxes start from corner 0 and grow over the other three, so the order of the corners
    // does not matter.
    engine::ui::Vec2 uvMin = m_UVContainer[0], uvMax = m_UVContainer[0];
    engine::Vec3 low = m_VertexContainer[0], high = m_VertexContainer[0];
    for (std::size_t i = 1; i < 4; ++i) {
        uvMin = {std::min(uvMin.x, m_UVContainer[i].x), std::min(uvMin.y, m_UVContainer[i].y)};
        uvMax = {std::max(uvMax.x, m_UVContainer[i].x), std::max(uvMax.y, m_UVContainer[i].y)};
        low = {std::min(low.x, m_VertexContainer[i].x), std::min(low.y, m_VertexContainer[i].y), 0};
        high = {std::max(high.x, m_VertexContainer[i].x), std::max(high.y, m_VertexContainer[i].y), 0};
    }
    const std::shared_ptr<engine::ui::Material> material = OwnMaterial(*sprite);
    material->textureOffset = uvMin;
    // Coordinates from 0.25 to 0.75 give an offset of 0.25 and a scale of 0.5, the middle half.
    material->textureScale = uvMax - uvMin;
    // The size is rounded to whole units, while the position below keeps the exact middle: x from
    // 10 to 20.6 gives a width of 11 and a centre of 15.3.
    sprite->SetDimensions(static_cast<int>(std::lround(high.x - low.x)),
                          static_cast<int>(std::lround(high.y - low.y)));
    sprite->GetTransform().SetLocalPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0});
}

void KXUVMapping::RemapReferences(const engine::CloneMap& map) {
    m_MeshFilter = map.Remap(m_MeshFilter);
}

}  // namespace kx
