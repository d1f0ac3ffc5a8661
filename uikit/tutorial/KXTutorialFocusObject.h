#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/BoxCollider.h"

namespace kx {

// Names a UI node so that a tutorial step can point at it (the indicator's target name). Objects that do
// not react to touches by themselves (no UI event handler on the node: button, event trigger, listener,
// drag-scroll, draggable item) are lockable: their collider stays off except while the tutorial switches
// the lockable set on.
class KXTutorialFocusObject : public engine::Cloneable<KXTutorialFocusObject> {
public:
    std::string m_FocusObjectName;

    // The enabled objects of that name (exact match), the most recently enabled first; empty when none.
    static std::vector<KXTutorialFocusObject*> FindTutorialFocusObjectListByName(const std::string& name);
    // Their average world position; zero when none.
    static engine::Vec3 GetTutorialFocusObjectListWorldPosByName(const std::string& name);
    static engine::Vec3 AverageWorldPosition(const std::vector<KXTutorialFocusObject*>& objects);
    static void SetEnableLockerAll(bool enable);
    // Gives the node that focus name, adding the component when the node has none.
    static void SetFocusName(engine::Node& node, const std::string& name);
    // The node's focus name; empty when it carries no focus object.
    static const std::string& FocusNameOf(const engine::Node& node);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::vector<engine::Ref<KXTutorialFocusObject>>& Enabled();
    static std::vector<engine::Ref<KXTutorialFocusObject>>& Lockable();

    bool lockable_ = false;
    engine::Ref<engine::ui::BoxCollider> collider_;
};

}  // namespace kx
