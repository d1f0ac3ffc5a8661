/*
 * Builds the shared default curve from two keys, its end points.
 */
#include "tables/settings/GamePropertyValues.h"

namespace kx {

engine::ui::AnimationCurve GamePropertyValues::LinearZeroToOne() {
    return engine::ui::AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
}

}  // namespace kx
