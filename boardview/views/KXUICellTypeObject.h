#pragma once

#include "boardview/render/CellTypeObjectType.h"
#include "engine/Component.h"
#include "engine/Node.h"

namespace kx {

// A small view on a cell that marks what the cell does in the rules. A part that must be drawn above the
// blocks moves under the board's high-depth parent and comes back when the object is returned.
class KXUICellTypeObject : public engine::Component {
public:
    CellTypeObjectType GetCellTypeObjectType() const { return GetObjectKind(); }
    void SetActive(bool active);
    bool GetActive() const { return GetNode().IsActiveSelf(); }
    void SetParent(engine::Node* parent);
    void SetHighDepthParent(engine::Node* parent) { OnSetHighDepthParent(parent); }
    void SetActiveHighDepth(bool on) { OnSetActiveHighDepth(on); }
    void ResetInfo();
    void ReturnParentAll() { OnReturnParent(); }

protected:
    KXUICellTypeObject() = default;
    KXUICellTypeObject(const KXUICellTypeObject&) = default;

    virtual CellTypeObjectType GetObjectKind() const = 0;
    virtual void OnResetInfo() = 0;
    virtual void OnReturnParent() {}
    virtual void OnSetActiveHighDepth(bool) {}
    virtual void OnSetHighDepthParent(engine::Node*) {}

    // Moves a high-depth part under `parent` at its current world place; false when it already is there.
    static bool MoveHighDepthPart(engine::Node* part, engine::Node* parent);
};

}  // namespace kx
