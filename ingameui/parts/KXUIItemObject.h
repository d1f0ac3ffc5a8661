#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx {

class IngameInputSelection;

// One item icon of an actor panel: the item's picture and count, a free mark, a lock while the item is
// not yet unlocked. A tap asks the input selection to use the item, or tells at which level it unlocks.
class KXUIItemObject final : public engine::Cloneable<KXUIItemObject>, public engine::ui::UIEventHandler {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIItemObject";

    engine::Ref<engine::ui::UISprite> m_LockSprite;
    engine::Ref<engine::ui::UISprite> m_ItemSprite;
    engine::Ref<engine::ui::UISprite> m_SelectSprite;
    engine::Ref<engine::Node> m_CountGroup;
    engine::Ref<engine::ui::UILabel> m_ItemCountLabel;
    engine::Ref<engine::Node> m_FreeGroup;
    engine::Ref<engine::Node> m_CountShowGroup;
    engine::Ref<engine::Node> m_AddedBtnGroup;
    std::vector<engine::Ref<engine::ui::UISprite>> m_GraySpriteList;
    // Lets a tutorial step find the icon by name; the icon keeps taking its own touches.
    engine::Ref<KXTutorialFocusObject> m_TutorialFocusObject;

    static KXUIItemObject* Create();

    bool Set(const std::string& playerId, std::uint32_t itemUID, std::uint32_t skillRefUID,
             const std::string& atlasPath, const std::string& spriteName, std::int32_t count,
             std::int32_t freeCount, IngameInputSelection* inputSelection);
    void SetCount(std::int32_t count, std::int32_t freeCount);
    void SetLock(bool locked);
    void SetName(const std::string& name);
    void SetTutorialFocusName(const std::string& name);
    const std::string& GetTutorialFocusName() const;
    void SetUserSelectModeFlag(bool selected);
    bool GetUserSelectModeFlag() const { return selectMode_; }
    void SetSelectSpriteAnim(bool play);
    void SetActive(bool active);
    void SetParent(engine::Node* parent);
    std::uint32_t ItemID() const { return itemUID_; }
    std::uint32_t SkilLRefID() const { return skillRefUID_; }
    bool IsLocked() const { return locked_; }

    void OnClickItemIcon();
    void OnClick() override { OnClickItemIcon(); }
    void OnDestroy() override { inputSelection_ = nullptr; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::string playerId_;
    std::uint32_t itemUID_ = 0;
    std::uint32_t skillRefUID_ = 0;
    bool locked_ = false;
    bool selectMode_ = false;
    IngameInputSelection* inputSelection_ = nullptr;
};

}  // namespace kx
