#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/layering/LayerOrder.h"

namespace kx::test {

// One quoted include that reaches a layer its file may not use.
struct LayerViolation {
    std::string File;
    int Line = 0;
    std::string Include;
    std::string Reason;

    std::string Text() const;
};

// A library folder may include its own layer and the layers before it; tests/<layer> may include the
// same, plus tests/support and the test helpers of its own and earlier layers. Includes that name no
// layer (a file beside the includer, a generated header) are not judged.
class IncludeLayerCheck {
public:
    explicit IncludeLayerCheck(LayerOrder order) : order_(std::move(order)) {}

    // `file` is relative to the source root, with "/" separators.
    std::vector<LayerViolation> CheckFile(const std::string& file, std::string_view contents) const;
    // Every source file under the layer folders and tests/ of the root.
    std::vector<LayerViolation> CheckTree(const std::filesystem::path& root) const;

private:
    // What a file may include: layers up to `maxLayer`, and test helpers when it is a test.
    struct Allowance {
        size_t maxLayer = 0;
        bool isTest = false;
    };
    std::optional<Allowance> AllowanceOf(const std::string& file) const;

    LayerOrder order_;
};

}  // namespace kx::test
