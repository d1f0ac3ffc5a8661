#pragma once

#include "uikit/view/KXUIAnimationAutoHide.h"

namespace kx {

// The same end-of-animation hide under the name that the event-driven templates place.
class KXUIAnimationEventAutoHide
    : public engine::Cloneable<KXUIAnimationEventAutoHide, KXUIAnimationAutoHide> {};

}  // namespace kx
