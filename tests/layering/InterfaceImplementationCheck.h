#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/layering/LayerOrder.h"

namespace kx::test {

// An interface (a class or struct named I<Capital>...) that no class of the game derives from.
struct UnimplementedInterface {
    std::string Name;
    // Where it is defined, relative to the source root.
    std::string File;

    std::string Text() const { return Name + " (" + File + ") has no implementation outside the tests"; }
};

// Collects the class definitions of the game's source files and names every interface that none of
// them derives from. Comments and string literals are not read; forward declarations, friend
// declarations, enum classes and template parameters define nothing.
class InterfaceImplementationCheck {
public:
    // `file` is relative to the source root, with "/" separators.
    void AddFile(const std::string& file, std::string_view contents);
    // In name order.
    std::vector<UnimplementedInterface> Unimplemented() const;

    // Every source file under the layer folders of the root (not tests/, bench/ or fuzz/).
    static std::vector<UnimplementedInterface> CheckTree(const std::filesystem::path& root,
                                                         const LayerOrder& order);

private:
    std::map<std::string, std::string> interfaces_;
    std::set<std::string> derivedFrom_;
};

}  // namespace kx::test
