#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Material.h"
#include "engine/ui/UISprite.h"

namespace kx {

// Scrolls a material's texture offset at a speed, once across or round and round. Our sprites draw their
// atlas rectangle through that offset and the tiling (the material's texture scale).
class KXUvAnimation final : public engine::Cloneable<KXUvAnimation> {
public:
    float m_fScrollSpeedX = 1;
    float m_fScrollSpeedY = 0;
    float m_fTilingX = 1;
    float m_fTilingY = 1;
    float m_fOffsetX = 0;
    float m_fOffsetY = 0;
    bool m_bRepeat = true;

    // The material to scroll; its texture scale becomes the tiling.
    void SetMaterial(std::shared_ptr<engine::ui::Material> material);

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<engine::ui::Material> material_;
    engine::ui::Vec2 endOffset_;
    engine::ui::Vec2 progress_;
};

// Moves the texture offset of its node's widget at a rate for ever, on a material instance of its own.
class KXAnimatedUVs final : public engine::Cloneable<KXAnimatedUVs> {
public:
    int materialIndex = 0;
    engine::ui::Vec2 uvAnimationRate{1, 0};
    // Only the main texture scrolls.
    std::string textureName = "_MainTex";

    engine::ui::Vec2 GetOffset() const { return offset_; }

    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::ui::Material> material_;
    engine::ui::Vec2 offset_;
};

// Gives a sprite the quad of four corners and texture coordinates: the sprite spans the corners' box and
// shows the part of its atlas rectangle the coordinates bound.
class KXUVMapping final : public engine::Cloneable<KXUVMapping> {
public:
    engine::Ref<engine::ui::UISprite> m_MeshFilter;
    std::array<engine::ui::Vec2, 4> m_UVContainer{};
    std::array<engine::Vec3, 4> m_VertexContainer{};

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
