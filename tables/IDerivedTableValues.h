#pragma once

#include <string>

namespace kx {

class TagDataLoader;

// Fills the values that game code derives from the loaded tables; the app implements it.
class IDerivedTableValues {
public:
    virtual ~IDerivedTableValues() = default;
    // False (with a reason) when a table it needs is missing.
    virtual bool Build(TagDataLoader& loader, std::string* error) = 0;
};

}  // namespace kx
