#pragma once

#include <string>

#include "foundation/kinds/ViewKinds.h"

namespace kx {

class KXUIBlockObject;

// Visual kind -> the template a block object is made from.
class UIBlockObjectFactory {
public:
    // Empty for a kind without a template.
    static std::string TemplatePathOf(BlockObjectType kind);
    // A new object from the kind's template; none for a kind without one.
    static KXUIBlockObject* Create(BlockObjectType kind);
};

}  // namespace kx
