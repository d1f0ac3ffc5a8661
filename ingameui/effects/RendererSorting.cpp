/*
 * Gives the panel on a component's own node a fixed sorting order when Start runs; a node without
 * a panel is left as it is, and children are not searched.
 */
#include "ingameui/effects/RendererSorting.h"

#include "engine/Node.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIPanel.h"

namespace kx {
namespace {

void SortPanelOf(engine::Node& node, int order) {
    if (auto* panel = node.GetComponent<engine::ui::UIPanel>()) {
        panel->SetSortingOrder(order);
    }
}

}  // namespace

void ParticleSorting::Start() {
    if (GetNode().GetComponent<engine::ui::ParticleSystem>() != nullptr) {
        SortPanelOf(GetNode(), sortingOrder);
    }
}

void MeshSorting::Start() {
    SortPanelOf(GetNode(), sortingOrder);
}

}  // namespace kx
