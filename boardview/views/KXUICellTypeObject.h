#pragma once

#include "boardview/render/CellTypeObjectType.h"
#include "boardview/views/CellTypeObjectBase.h"
#include "engine/Node.h"

namespace kx {

// A small view on a cell that marks what the cell does in the rules. A part that must be drawn above the
// blocks moves under the board's high-depth parent and comes back when the object is returned.
class KXUICellTypeObject : public CellTypeObjectBase<CellTypeObjectType> {
public:
    CellTypeObjectType GetCellTypeObjectType() const { return ObjectKind(); }
    void ReturnParentAll() { ReturnHighDepthParts(); }

protected:
    KXUICellTypeObject() = default;
    KXUICellTypeObject(const KXUICellTypeObject&) = default;

    // Moves a high-depth part under `parent` at its current world place; false when it already is there.
    static bool MoveHighDepthPart(engine::Node* part, engine::Node* parent);
};

}  // namespace kx
