#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UISprite.h"

namespace kx {

// One tile of the border decoration on a corner point: a main sprite and a second one that the board
// moves under a parent of lower depth.
class KXUICellDecorateObject final : public engine::Cloneable<KXUICellDecorateObject> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UICellDecorateObject";

    engine::Ref<engine::ui::UISprite> m_Sprite;
    engine::Ref<engine::ui::UISprite> m_DecoCellSprite;
    int m_DecoCellSpriteDepth = 2;

    static KXUICellDecorateObject* Create();
    bool Initialize(const std::string& atlasPath, const std::string& spriteName);
    void SetInfo(const std::string& atlasPath, const std::string& spriteName);
    void SetDecoCellSprite(const std::string& atlasPath, const std::string& spriteName);
    void SetDecoCellParent(engine::Node* parent);
    void ReturnDecoCellParent() { SetDecoCellParent(&GetNode()); }
    void ModDepth(int depth);
    void SetActive(bool active);
    void SetActiveSprite(bool on);
    void SetActiveDecoCellSprite(bool on);
    void SetEnableDecoCellSprite(bool on);
    void SetDecoCellSpriteColor(engine::ui::Color colour);
    void SetColor(engine::ui::Color colour);
    void SetParent(engine::Node* parent);
    void SetLocalPosition(engine::ui::Vec2 position);
    void SetName(const std::string& name);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
