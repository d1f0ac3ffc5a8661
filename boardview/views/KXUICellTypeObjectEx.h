#pragma once

#include <cstdint>
#include <string>

#include "boardview/views/CellTypeObjectBase.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"

namespace kx {

enum class CellTypeObjectExType : std::int32_t { None = 0, TutorialLocker = 1 };

// A small view on a corner of the corner grid; the same design as KXUICellTypeObject.
class KXUICellTypeObjectEx : public CellTypeObjectBase<CellTypeObjectExType> {
public:
    CellTypeObjectExType GetCellTypeObjectExType() const { return ObjectKind(); }
    void ReturnParent() { ReturnHighDepthParts(); }

protected:
    KXUICellTypeObjectEx() = default;
    KXUICellTypeObjectEx(const KXUICellTypeObjectEx&) = default;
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
