/*
 * Plays one flight as a routine: it places the root at the start, dresses the icon, waits for the
 * start delay, then interpolates position, angle and sprite scale frame by frame until m_Duration
 * is over and waits for the end delay. The tweeners in m_TwContainer are reset and held still
 * first, and start together with the flight.
 */
#include "uikit/anim/KXMoveRotationDirect.h"

#include "engine/CloneMap.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

namespace {

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return a + (b - a) * t;
}
engine::Vec3 Uniform(float s) {
    return {s, s, s};
}

}  // namespace

// The arguments are taken by value, so they live in the routine's frame across all its waits.
engine::Routine KXMoveRotationDirect::StartDirect(DirectArgs args) {
    for (const auto& ref : m_TwContainer) {
        if (engine::ui::UITweener* tweener = ref.Get()) {
            tweener->ResetToBeginning();
            tweener->SetEnabled(false);
        }
    }
    engine::Node* root = m_Root.Get();
    if (!root) {
        co_return;
    }
    // The destination is wherever the root stands now, so it must be read before the next line
    // moves the root, and the root must be at its destination when the routine begins.
    const engine::Vec3 endPosition = root->GetTransform().GetPosition();
    root->GetTransform().SetPosition(args.startWorldPos);
    root->GetTransform().SetRotation(args.startWorldRot);
    if (engine::Node* scaled = m_ScaleTransform.Get()) {
        scaled->GetTransform().SetLocalScale(Uniform(args.scaleFactor));
    }
    float time = 0;
    // The extra 360 adds a full turn: a start z of 90 gives -450, which passes -225 halfway and
    // ends at 0.
    const float startAngle = -args.startWorldRot.ToEuler().z - 360.0f;

    engine::Vec3 startScale = Uniform(1);
    const engine::Vec3 endScale = Uniform(1);
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        if (args.atlas) {
            sprite->atlas = args.atlas;
            sprite->spriteName = args.spriteName;
        }
        // A width of 60 on a sprite 120 wide starts at scale 0.5. A sprite without width keeps
        // scale 1, which avoids dividing by zero.
        if (sprite->GetWidth() > 0) {
            startScale = Uniform(static_cast<float>(args.width) / static_cast<float>(sprite->GetWidth()));
        }
        sprite->GetTransform().SetLocalScale(startScale);
    }
    if (engine::ui::UILabel* label = m_Label.Get()) {
        label->SetText(args.count < 1 ? std::string() : std::to_string(args.count));
        UIDisplayUtil::ApplyLabelStyle(*label, args.labelPropInfo);
    }

    co_await engine::WaitSeconds{args.startDelayTime};
    for (const auto& ref : m_TwContainer) {
        if (engine::ui::UITweener* tweener = ref.Get()) {
            tweener->ResetToBeginning();
            tweener->PlayForward();
        }
    }

    // Looked up again after every wait: the root may be destroyed while the icon flies.
    while ((root = m_Root.Get()) != nullptr) {
        engine::ui::UISprite* sprite = m_Sprite.Get();
        // Tested before the division below, so a duration of zero or less goes straight to the
        // end. The exact end values are set here because a frame seldom lands precisely on
        // m_Duration.
        if (time >= m_Duration) {
            root->GetTransform().SetPosition(endPosition);
            root->GetTransform().SetRotation({});
            if (sprite) {
                sprite->GetTransform().SetLocalScale(endScale);
            }
            co_await engine::WaitSeconds{args.endDelayTime};
            co_return;
        }
        const float t = time / m_Duration;
        root->GetTransform().SetPosition(Lerp(args.startWorldPos, endPosition, t));
        root->GetTransform().SetRotation(engine::Quat::FromEuler({0, 0, startAngle + (0 - startAngle) * t}));
        if (sprite) {
            sprite->GetTransform().SetLocalScale(Lerp(startScale, endScale, t));
        }
        co_await engine::WaitEndOfFrame{};
        // Time is added after the wait, so the first pass places the icon at t = 0.
        time += TimeHelper::GetDeltaTime();
    }
}

void KXMoveRotationDirect::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

// Each reference field goes through the map here; a new one needs its own line or it stays
// unmapped.
void KXMoveRotationDirect::RemapReferences(const engine::CloneMap& map) {
    m_ScaleTransform = map.Remap(m_ScaleTransform);
    m_Sprite = map.Remap(m_Sprite);
    m_Label = map.Remap(m_Label);
    m_Root = map.Remap(m_Root);
    for (auto& tweener : m_TwContainer) {
        tweener = map.Remap(tweener);
    }
}

}  // namespace kx
