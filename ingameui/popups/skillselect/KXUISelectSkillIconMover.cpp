/*
 * Flies an icon between two world positions and tells the caller when it lands. StartDirect stores
 * the whole flight, reads the shared curves from the game settings, builds the two inner Bezier
 * points and places the first frame; Update then adds the frame time and Step moves and scales the
 * icon until the duration is used up. The node is not switched on here, so the caller does that
 * with SetActive.
 */
#include "ingameui/popups/skillselect/KXUISelectSkillIconMover.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/math/MathUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "ingameui/popups/skillselect/SkillIconArt.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {
namespace {

// 90 degrees counter-clockwise from the flight in the screen plane; zero for a flight of no length.
engine::Vec3 LeftOf(engine::Vec3 d) {
    // Only x and y count. A flight of (3, 4) has length 5 and gives (-0.8, 0.6), a unit vector, so
    // the curve factor is a distance in world units.
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0) {
        return {};
    }
    return {-d.y / length, d.x / length, 0};
}

}  // namespace

// Copies only the template references; a clone starts at rest, without the source's flight or
// callback.
KXUISelectSkillIconMover::KXUISelectSkillIconMover(const KXUISelectSkillIconMover& other)
    : Cloneable(other), m_IconSprite(other.m_IconSprite), m_twPos(other.m_twPos) {}

// Starting again in mid-flight replaces the old callback, which is then not called. With a
// duration of zero or less the flight ends inside this call, so onArrive runs before it returns.
void KXUISelectSkillIconMover::StartDirect(const std::string& atlasPath, const std::string& spriteName,
                                           float duration, engine::Vec3 startWorld, engine::Vec3 endWorld,
                                           bool flipSide, std::function<void()> onArrive) {
    SkillIconArt::Apply(m_IconSprite.Get(), atlasPath, spriteName);
    moving_ = true;
    flipSide_ = flipSide;
    onArrive_ = std::move(onArrive);
    elapsed_ = 0;
    startPosition_ = startWorld;
    GetTransform().SetPosition(startWorld);
    endPosition_ = endWorld;
    const KXGamePropertyData* settings = SingletonHelper<KXGamePropertyData>::Instance();
    const GamePropertyValues defaults;
    const GamePropertyValues& values = settings != nullptr ? *settings : defaults;
    timeCurve_ = values.m_CommonBezierMoveTimeAnim;
    scaleCurve_ = values.m_CommonBezierMoveScaleAnim;
    duration_ = duration;
    curveFactor_ = values.m_CommonBezierMoveCurveFactor;
    if (engine::ui::TweenRotation* turn = m_twPos.Get()) {
        // Curve and duration are set before playing, so the turn lasts as long as the flight.
        turn->animationCurve = values.m_CommonBezierRotationAnim;
        turn->duration = duration;
        turn->PlayForward();
        turn->ResetToBeginning();
        turn->PlayForward();
    }
    // The inner points need both ends, the side and the curve factor, and Step needs the inner
    // points.
    BuildCurve();
    Step();
}

// From (0, 0) to (300, 0) with factor 100 the inner points are (150, 100) and (100, 100); flipped,
// their y is -100.
void KXUISelectSkillIconMover::BuildCurve() {
    const engine::Vec3 d = endPosition_ - startPosition_;
    engine::Vec3 side = LeftOf(d);
    if (flipSide_) {
        side = side * -1.0f;
    }
    // The first inner point sits half way, the second a third of the way, both pushed out alike.
    control1_ = startPosition_ + d * 0.5f + side * curveFactor_;
    control2_ = startPosition_ + d * (1.0f / 3.0f) + side * curveFactor_;
}

void KXUISelectSkillIconMover::Update() {
    if (!moving_) {
        return;
    }
    elapsed_ += TimeHelper::GetDeltaTime();
    Step();
}

void KXUISelectSkillIconMover::Step() {
    // The check avoids a division by zero and counts such a flight as finished.
    const float progress = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    const float t = std::min(1.0f, progress);
    GetTransform().SetPosition(
        MathUtil::CubicBezier(startPosition_, control1_, control2_, endPosition_, timeCurve_.Evaluate(t)));
    const float scale = scaleCurve_.Evaluate(progress);
    GetTransform().SetLocalScale({scale, scale, scale});
    if (elapsed_ < duration_) {
        return;
    }
    moving_ = false;
    GetNode().SetActive(false);
    if (onArrive_) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts this mover again keeps the new onArrive_.
        std::function<void()> arrive = std::move(onArrive_);
        onArrive_ = nullptr;
        arrive();
    }
}

void KXUISelectSkillIconMover::SetActive(bool active) {
    GetNode().SetActive(active);
}

// The stored callback is not called for a flight stopped here.
void KXUISelectSkillIconMover::ResetPosition() {
    moving_ = false;
    TransformUtil::ResetLocalScale(&GetTransform());
}

void KXUISelectSkillIconMover::RemapReferences(const engine::CloneMap& map) {
    m_twPos = map.Remap(m_twPos);
    m_IconSprite = map.Remap(m_IconSprite);
}

}  // namespace kx
