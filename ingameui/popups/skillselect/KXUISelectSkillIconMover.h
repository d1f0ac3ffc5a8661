#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UISprite.h"

namespace kx {

// A skill icon flying on a cubic Bezier curve from where a box opened to its item in the select popup.
// The path bows sideways by the curve factor, to the left of the flight or, flipped, to the right; on
// arrival the icon hides and calls back once.
class KXUISelectSkillIconMover final : public engine::Cloneable<KXUISelectSkillIconMover> {
public:
    // Template settings.
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::TweenRotation> m_twPos;

    KXUISelectSkillIconMover() = default;
    KXUISelectSkillIconMover(const KXUISelectSkillIconMover& other);

    void StartDirect(const std::string& atlasPath, const std::string& spriteName, float duration,
                     engine::Vec3 startWorld, engine::Vec3 endWorld, bool flipSide,
                     std::function<void()> onArrive);
    void SetActive(bool active);
    // Stops the flight's frame step and resets the scale; position and rotation stay.
    void ResetPosition();

    engine::Vec3 GetControl1() const { return control1_; }
    engine::Vec3 GetControl2() const { return control2_; }
    bool IsMoving() const { return moving_; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void BuildCurve();
    void Step();

    engine::Vec3 startPosition_;
    engine::Vec3 endPosition_;
    engine::ui::AnimationCurve timeCurve_;
    engine::ui::AnimationCurve scaleCurve_;
    std::function<void()> onArrive_;
    float duration_ = 1;
    engine::Vec3 control1_;
    engine::Vec3 control2_;
    float curveFactor_ = 0;
    float elapsed_ = 0;
    bool flipSide_ = false;
    bool moving_ = false;
};

}  // namespace kx
