#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ui/UIEventHandler.h"

namespace kx {

// A square tap target that runs its handler on a click.
class FieldButton : public engine::Cloneable<FieldButton>, public engine::ui::UIEventHandler {
public:
    // Adds the handler, a collider and (without a widget) a sized widget to the node.
    static FieldButton* Attach(engine::Node& node, int size, std::function<void()> handler);

    void OnClick() override;
    void OnDestroy() override { handler_ = nullptr; }

private:
    std::function<void()> handler_;
};

}  // namespace kx
