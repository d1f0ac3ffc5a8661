#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::test {

// The layer folders in include order; a folder belongs to the longest layer that is a prefix of it, so
// "engine/ui/x.h" is in "engine/ui", not in "engine".
class LayerOrder {
public:
    explicit LayerOrder(std::vector<std::string> layers);
    // Parses the space-separated list the build passes in.
    static LayerOrder FromText(std::string_view text);

    // The position of the layer that holds the path, none when no layer does.
    std::optional<size_t> IndexOf(std::string_view path) const;
    const std::string& NameAt(size_t index) const { return layers_[index]; }
    const std::vector<std::string>& Layers() const { return layers_; }

private:
    std::vector<std::string> layers_;
};

}  // namespace kx::test
