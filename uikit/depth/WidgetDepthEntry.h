#pragma once

#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

namespace kx {

// A controlled widget and the depth it had when the controller's list was built.
struct WidgetDepthEntry {
    engine::Ref<engine::ui::UIWidget> widget;
    int baseDepth = 0;
};

}  // namespace kx
