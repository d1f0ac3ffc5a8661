#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {

// What the cell-type objects of cells and of corners have in common; `Kind` names the family's kinds.
template <class Kind>
class CellTypeObjectBase : public engine::Component {
public:
    Kind ObjectKind() const { return GetObjectKind(); }
    void SetActive(bool active) { NodeUtil::SetActive(GetNode(), active); }
    bool GetActive() const { return GetNode().IsActiveSelf(); }
    void SetParent(engine::Node* parent) {
        if (parent != nullptr) {
            TransformUtil::AttachChild(&parent->GetTransform(), &GetNode().GetTransform());
        }
    }
    void SetHighDepthParent(engine::Node* parent) { OnSetHighDepthParent(parent); }
    void SetActiveHighDepth(bool on) { OnSetActiveHighDepth(on); }
    void ResetInfo() {
        OnSetActiveHighDepth(true);
        OnResetInfo();
    }
    // Brings the high-depth parts back under the object.
    void ReturnHighDepthParts() { OnReturnParent(); }

protected:
    CellTypeObjectBase() = default;
    CellTypeObjectBase(const CellTypeObjectBase&) = default;

    virtual Kind GetObjectKind() const = 0;
    virtual void OnResetInfo() = 0;
    virtual void OnReturnParent() {}
    virtual void OnSetActiveHighDepth(bool) {}
    virtual void OnSetHighDepthParent(engine::Node*) {}
};

}  // namespace kx
