/*
 * Declares the view of one grid corner, which draws nothing itself and acts as the anchor and
 * owner of type objects kept by kind. Callers show an object by kind, then fetch it as its
 * concrete type to set it up.
 */
#pragma once

#include <string>

#include "boardview/views/CellTypeObjectList.h"
#include "boardview/views/KXUICellTypeObjectEx.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Geometry.h"

namespace kx {

// One corner point of the corner grid, carrying the corner's type objects (the tutorial mask tiles).
class KXUICellObjectEx final : public engine::Cloneable<KXUICellObjectEx> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UICellObjectEx";

    // Optional anchor for type objects; the corner's own node serves when it is empty.
    engine::Ref<engine::Node> m_CellTypeObjectParent;

    static KXUICellObjectEx* Create();
    bool Initialize();
    void Clear();
    KXUICellTypeObjectEx* ShowCellTypeObjectType(CellTypeObjectExType kind);
    void HideCellTypeObjectType(CellTypeObjectExType kind);
    bool IsShowCellTypeObjectType(CellTypeObjectExType kind) const;
    template <class T>
    T* GetCellTypeObject(CellTypeObjectExType kind) const {
        // Gives null for a kind the list does not find, and also when the object found is not a T.
        return dynamic_cast<T*>(typeObjects_.Find(kind));
    }
    void SetActiveHighDepth(bool on);
    void ReturnParentAll();
    void SetActive(bool active);
    void SetParent(engine::Node* parent);
    void SetLocalPosition(engine::ui::Vec2 position);
    void SetName(const std::string& name);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    CellTypeObjectList<KXUICellTypeObjectEx, CellTypeObjectExType> typeObjects_;
};

}  // namespace kx
