#pragma once

#include <vector>

namespace engine::ui {

// A curve through keyframes with Hermite segments; outside its keys it holds the first or last value.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& GetKeys() const { return keys_; }
    void AddKey(Key key);

private:
    std::vector<Key> keys_;
};

}  // namespace engine::ui
