#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"

namespace kx {

enum class CellTypeObjectExType : std::int32_t { None = 0, TutorialLocker = 1 };

// A small view on a corner of the corner grid; the same design as KXUICellTypeObject.
class KXUICellTypeObjectEx : public engine::Component {
public:
    CellTypeObjectExType GetCellTypeObjectExType() const { return GetObjectKind(); }
    void SetActive(bool active);
    bool GetActive() const { return GetNode().IsActiveSelf(); }
    void SetParent(engine::Node* parent);
    void SetHighDepthParent(engine::Node* parent) { OnSetHighDepthParent(parent); }
    void SetActiveHighDepth(bool on) { OnSetActiveHighDepth(on); }
    void ResetInfo();
    void ReturnParent() { OnReturnParent(); }

protected:
    KXUICellTypeObjectEx() = default;
    KXUICellTypeObjectEx(const KXUICellTypeObjectEx&) = default;

    virtual CellTypeObjectExType GetObjectKind() const = 0;
    virtual void OnResetInfo() = 0;
    virtual void OnReturnParent() {}
    virtual void OnSetActiveHighDepth(bool) {}
    virtual void OnSetHighDepthParent(engine::Node*) {}
};

// One tile of the tutorial focus mask, drawn above the blocks.
class KXUICellTypeObjectEx_TutorialLocker final
    : public engine::Cloneable<KXUICellTypeObjectEx_TutorialLocker, KXUICellTypeObjectEx> {
public:
    engine::Ref<engine::ui::UISprite> m_Sprite;

    void SetSpriteName(const std::string& name);
    void SetAlpha(float alpha);
    void SetActiveSprite(bool on);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    CellTypeObjectExType GetObjectKind() const override { return CellTypeObjectExType::TutorialLocker; }
    void OnResetInfo() override {}
    void OnReturnParent() override;
    void OnSetActiveHighDepth(bool on) override { SetActiveSprite(on); }
    void OnSetHighDepthParent(engine::Node* parent) override;
};

}  // namespace kx
