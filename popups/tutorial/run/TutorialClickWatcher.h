#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ui/UIEventHandler.h"

namespace kx {

// Put on a button step's focus targets for as long as the step is shown, so their clicks reach the
// tutorial manager's global click handler.
class TutorialClickWatcher : public engine::Cloneable<TutorialClickWatcher>,
                             public engine::ui::UIEventHandler {
public:
    std::function<void(engine::Node&)> onClick;

    void OnClick() override {
        if (onClick) {
            onClick(GetNode());
        }
    }
};

}  // namespace kx
