#include "uikit/tweens/ColorGradient.h"

#include <algorithm>

namespace kx {

void ColorGradient::AddKey(float time, engine::ui::Color color) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& key) { return t < key.time; });
    keys_.insert(at, Key{time, color});
}

engine::ui::Color ColorGradient::Evaluate(float time) const {
    if (keys_.empty()) {
        return engine::ui::Color::White();
    }
    if (time <= keys_.front().time) {
        return keys_.front().color;
    }
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& next = keys_[i];
        if (time <= next.time) {
            const Key& prev = keys_[i - 1];
            const float span = next.time - prev.time;
            const float t = span > 0 ? (time - prev.time) / span : 1.0f;
            return engine::ui::Color::Lerp(prev.color, next.color, t);
        }
    }
    return keys_.back().color;
}

}  // namespace kx
