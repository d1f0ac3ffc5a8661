#pragma once

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIScrollView.h"

namespace engine::ui {

// On an item with a collider: presses and drags on it scroll its scroll view (the given one, else the
// nearest above).
class UIDragScrollView : public Cloneable<UIDragScrollView>, public UIEventHandler {
public:
    Ref<UIScrollView> scrollView;

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    void RemapReferences(const CloneMap& map) override { scrollView = map.Remap(scrollView); }

private:
    UIScrollView* Find();
};

}  // namespace engine::ui
