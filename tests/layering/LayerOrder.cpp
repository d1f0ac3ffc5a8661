/*
 * Turns a list of folders into an order and finds the layer of a path by comparing it with each
 * folder.
 */
#include "tests/layering/LayerOrder.h"

#include <sstream>

namespace kx::test {

LayerOrder::LayerOrder(std::vector<std::string> layers) : layers_(std::move(layers)) {}

LayerOrder LayerOrder::FromText(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::vector<std::string> layers;
    for (std::string layer; words >> layer;) {
        layers.push_back(layer);
    }
    return LayerOrder(std::move(layers));
}

std::optional<size_t> LayerOrder::IndexOf(std::string_view path) const {
    std::optional<size_t> best;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const std::string& layer = layers_[i];
        // The slash after the prefix is required, so engineering/x.h is not in engine, and the
        // bare path engine, with nothing below it, is in no layer.
        const bool inside = path.size() > layer.size() && path.compare(0, layer.size(), layer) == 0 &&
                            path[layer.size()] == '/';
        if (inside && (!best || layer.size() > layers_[*best].size())) {
            best = i;
        }
    }
    return best;
}

}  // namespace kx::test
