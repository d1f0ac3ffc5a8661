/*
 * Runs the three kinds of overlay a board cell can carry: arrows that slide and glow along a
 * direction, a portal mouth that turns with the fall, and the fill of a moving walk with its top
 * tile. Each keeps references to parts of its template, sets their angle, mirror, picture or
 * visibility, and lends one part to a high-depth parent until OnReturnParent takes it back. Only
 * the arrows change over time: PlayAnimation loads the timers from the tuning, Update counts them
 * down, and Stop hides everything again. Every reference is checked before use, so a template may
 * leave parts out.
 */
#include "boardview/views/KXUICellTypeObjects.h"

#include <algorithm>

#include "boardview/tuning/BoardViewTuning.h"
#include "engine/CloneMap.h"
#include "engine/Time.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {
namespace {

// How one edge kind is drawn: curved or straight picture, turn in degrees about z, and whether the
// picture is mirrored.
struct ArrowLook {
    bool curve;
    float angle;
    bool flip;
};

// Coming in on one side and going out on the opposite side point the same way, so they share one
// straight look. The eight turns need only one curved picture: four angles, each plain or
// mirrored. For a kind not listed, the look is still filled with the plain straight arrow and the
// answer is false, so the caller can apply it either way.
bool LookOf(MovingWalkEdgeDir kind, ArrowLook* look) {
    using E = MovingWalkEdgeDir;
    switch (kind) {
        case E::Top_In:
        case E::Bottom_Out:
        case E::TB:
            *look = {false, 0, false};
            return true;
        case E::Bottom_In:
        case E::Top_Out:
        case E::BT:
            *look = {false, 180, false};
            return true;
        case E::Left_In:
        case E::Right_Out:
        case E::LR:
            *look = {false, 90, false};
            return true;
        case E::Right_In:
        case E::Left_Out:
        case E::RL:
            *look = {false, 270, false};
            return true;
        case E::LT:
            *look = {true, 180, false};
            return true;
        case E::RT:
            *look = {true, 180, true};
            return true;
        case E::LB:
            *look = {true, 0, true};
            return true;
        case E::RB:
            *look = {true, 0, false};
            return true;
        case E::TL:
            *look = {true, 270, true};
            return true;
        case E::BL:
            *look = {true, 270, false};
            return true;
        case E::TR:
            *look = {true, 90, false};
            return true;
        case E::BR:
            *look = {true, 90, true};
            return true;
        default:
            *look = {false, 0, false};
            return false;
    }
}

// A horizontal flip without a flip flag in the toolkit: the sprite is mirrored by its scale.
void Flip(engine::ui::UISprite* sprite, bool flip) {
    if (sprite != nullptr) {
        engine::Vec3 scale = sprite->GetTransform().GetLocalScale();
        // The sign is set from the absolute value rather than toggled, so repeated calls agree: a
        // scale of -2 stays -2 when flipped again and becomes 2 when the flip is taken off.
        scale.x = flip ? -std::abs(scale.x) : std::abs(scale.x);
        sprite->GetTransform().SetLocalScale(scale);
    }
}

// Undoes a move to a high-depth parent. A missing part, or one that already sits under its owner,
// is left alone.
void ReturnUnder(const engine::Ref<engine::Node>& part, engine::Node& owner) {
    if (engine::Node* node = part.Get(); node != nullptr && node->GetParent() != &owner) {
        node->SetParent(&owner, true);
    }
}

}  // namespace

// The look is applied and remembered for the getters even when the kind is unknown; only the
// return value tells the difference. The angle goes to the shared high node, while the picture
// name and the mirror go to each arrow.
bool KXUICellTypeObject_Indicator::UpdateUIType(MovingWalkEdgeDir kind) {
    ArrowLook look{};
    const bool known = LookOf(kind, &look);
    prefix_ = look.curve ? m_CurvePrefix : m_StraightPrefix;
    angle_ = look.angle;
    flipped_ = look.flip;
    if (engine::Node* high = m_HighSpriteTransform.Get()) {
        high->GetTransform().SetLocalEulerAngles({0, 0, angle_});
    }
    for (const auto& sprite : m_SpriteList) {
        if (engine::ui::UISprite* arrow = sprite.Get()) {
            arrow->spriteName = prefix_;
        }
    }
    SetSpriteFlip(flipped_);
    return known;
}

void KXUICellTypeObject_Indicator::SetSpriteFlip(bool flip) {
    for (const auto& sprite : m_SpriteList) {
        Flip(sprite.Get(), flip);
    }
}

void KXUICellTypeObject_Indicator::SetActiveSpriteAll(bool on) {
    for (const auto& sprite : m_SpriteList) {
        if (engine::ui::UISprite* arrow = sprite.Get()) {
            NodeUtil::SetActive(arrow->GetNode(), on);
        }
    }
}

// Delay, duration factor and half start are read only here, so they must be set before this call;
// changing them later has no effect on a run in progress. With an interval of 0.1, a fade of 0.3,
// delay 2 and factor 5, the glow starts after 0.2 s and is full at 0.5 s, while the arrows loop
// for 0.8 s.
void KXUICellTypeObject_Indicator::PlayAnimation() {
    const GamePropertyValues& tuning = BoardViewTuning();
    SetActiveSpriteAll(true);
    alphaTime_ = 0;
    frameRate_ = static_cast<float>(tuning.m_FullstepdownArrowFps);
    alphaDuration_ = tuning.m_FullstepdownArrowAlphaDuration;
    alphaDelayLeft_ = tuning.m_FullstepdownArrowAlphaInterval * static_cast<float>(delay_);
    loopTimeLeft_ = tuning.m_FullstepdownArrowAlphaInterval * static_cast<float>(durationFactor_) +
                    tuning.m_FullstepdownArrowAlphaDuration;
    frame_ = startByHalfIndex_ ? static_cast<float>(m_HalfIndex) : 0.0f;
    looping_ = true;
    animPlaying_ = true;
    if (engine::ui::UISprite* alpha = m_AlphaSprite.Get()) {
        alpha->SetAlpha(0);
        // Update switches the glow on only when a positive delay runs out, so a delay of zero has
        // to be handled here.
        alpha->SetEnabled(alphaDelayLeft_ <= 0);
    }
    isPlaying_ = true;
}

// Advances a run by one frame: loop time first, then the arrow cycle, the glow and the positions.
// It does nothing to the sprites when no run is active.
void KXUICellTypeObject_Indicator::Update() {
    const float dt = static_cast<float>(engine::Time::GetDeltaTime());
    if (animPlaying_) {
        loopTimeLeft_ -= dt;
        // Running out of time does not cut the arrows off; it only forbids another wrap, so the
        // current cycle still plays to its end.
        if (loopTimeLeft_ <= 0) {
            looping_ = false;
        }
        frame_ += dt * frameRate_;
        if (frame_ >= kFrameCount) {
            if (looping_) {
                // Whole cycles are taken off, which keeps the phase after a long step: frame 60
                // becomes 60 - 26 * 2 = 8.
                frame_ -= kFrameCount * static_cast<float>(static_cast<int>(frame_ / kFrameCount));
            } else {
                // Held on the last frame so that the position below stays in range; the check at
                // the end of this call then stops the run.
                frame_ = kFrameCount - 1;
                animPlaying_ = false;
            }
        }
        engine::ui::UISprite* alpha = m_AlphaSprite.Get();
        if (alphaDelayLeft_ > 0) {
            alphaDelayLeft_ -= dt;
            if (alphaDelayLeft_ <= 0 && alpha != nullptr) {
                alpha->SetEnabled(true);
            }
        }
        if (alpha != nullptr && alpha->IsEnabled()) {
            alphaTime_ += dt;
            // A fade without length counts as finished, which also avoids a division by zero.
            // Otherwise the time is capped at 1, so the glow holds the curve's end value for the
            // rest of the run.
            const float t = alphaDuration_ > 0 ? std::min(1.0f, alphaTime_ / alphaDuration_) : 1.0f;
            alpha->SetAlpha(BoardViewTuning().m_FullstepdownArrowAlphaAnim.Evaluate(t));
        }
        // The arrows slide along their direction once per cycle.
        for (const auto& sprite : m_SpriteList) {
            if (engine::ui::UISprite* arrow = sprite.Get()) {
                const float travel = static_cast<float>(arrow->GetHeight());
                // For a height of 100 the arrow is at 50 on frame 0, at 0 on frame 13 and near -46
                // on frame 25, then jumps back to the start as the cycle wraps.
                arrow->GetTransform().SetLocalPosition({0, travel * (0.5f - frame_ / kFrameCount), 0});
            }
        }
    }
    if (!animPlaying_ && isPlaying_) {
        Stop();
    }
}

// Reached at the natural end of a run and from OnResetInfo. It leaves frame_ and looping_ as they
// are, so OnResetInfo clears looping_ itself.
void KXUICellTypeObject_Indicator::Stop() {
    isPlaying_ = false;
    animPlaying_ = false;
    SetActiveSpriteAll(false);
    // The glow belongs to a run: at rest the cell shows nothing over its block.
    if (engine::ui::UISprite* alpha = m_AlphaSprite.Get()) {
        alpha->SetEnabled(false);
    }
}

// Drops the run settings together with the run, so delay, factor and half start must be given
// again before the next PlayAnimation. The angle, prefix and mirror from UpdateUIType survive.
void KXUICellTypeObject_Indicator::OnResetInfo() {
    startByHalfIndex_ = false;
    durationFactor_ = 0;
    delay_ = 0;
    loopTimeLeft_ = alphaDuration_ = alphaTime_ = alphaDelayLeft_ = 0;
    looping_ = false;
    Stop();
}

void KXUICellTypeObject_Indicator::OnReturnParent() {
    ReturnUnder(m_HighSpriteTransform, GetNode());
}

void KXUICellTypeObject_Indicator::OnSetActiveHighDepth(bool on) {
    if (engine::Node* high = m_HighSpriteTransform.Get()) {
        NodeUtil::SetActive(*high, on);
    }
}

void KXUICellTypeObject_Indicator::OnSetHighDepthParent(engine::Node* parent) {
    MoveHighDepthPart(m_HighSpriteTransform.Get(), parent);
}

// Swaps the references for their counterparts in the clone map. A new reference field in the class
// needs its own line here.
void KXUICellTypeObject_Indicator::RemapReferences(const engine::CloneMap& map) {
    m_HighSpriteTransform = map.Remap(m_HighSpriteTransform);
    m_AlphaSprite = map.Remap(m_AlphaSprite);
    for (auto& sprite : m_SpriteList) {
        sprite = map.Remap(sprite);
    }
}

// Nothing here turns the particle off again; that happens in OnResetInfo.
void KXUICellTypeObject_Portal::PlayPortalEffect() {
    if (engine::Node* particle = m_PortalParticle.Get()) {
        NodeUtil::SetActive(*particle, true);
    }
}

void KXUICellTypeObject_Portal::UpdateRotation(FulldownDirType direction) {
    float angle = 0;
    // Starts from the mirror the sprite has now, so a direction outside the four cases keeps it
    // while the angle falls back to 0.
    bool flip = m_PortalSprite && m_PortalSprite->GetTransform().GetLocalScale().x < 0;
    switch (direction) {
        case FulldownDirType::Top:
            flip = false;
            angle = 0;
            break;
        case FulldownDirType::Bottom:
            flip = true;
            angle = 180;
            break;
        case FulldownDirType::Left:
            flip = true;
            angle = 90;
            break;
        case FulldownDirType::Right:
            flip = false;
            angle = 270;
            break;
    }
    if (engine::Node* group = m_PortalSpriteGroup.Get()) {
        group->GetTransform().SetLocalEulerAngles({0, 0, angle});
    }
    // The mirror goes on the sprite and the angle on the group above, so neither write disturbs
    // the other.
    Flip(m_PortalSprite.Get(), flip);
}

void KXUICellTypeObject_Portal::OnResetInfo() {
    if (engine::Node* particle = m_PortalParticle.Get()) {
        NodeUtil::SetActive(*particle, false);
    }
}

void KXUICellTypeObject_Portal::OnReturnParent() {
    ReturnUnder(m_PortalSpriteGroup, GetNode());
}

void KXUICellTypeObject_Portal::OnSetHighDepthParent(engine::Node* parent) {
    MoveHighDepthPart(m_PortalSpriteGroup.Get(), parent);
}

void KXUICellTypeObject_Portal::RemapReferences(const engine::CloneMap& map) {
    m_PortalParticle = map.Remap(m_PortalParticle);
    m_PortalSpriteGroup = map.Remap(m_PortalSpriteGroup);
    m_PortalSprite = map.Remap(m_PortalSprite);
}

void KXUICellTypeObject_MovingwalkFill::SetActiveFillSprite(bool on) {
    if (engine::ui::UISprite* sprite = m_MovingWalkSprite.Get()) {
        NodeUtil::SetActive(sprite->GetNode(), on);
    }
}

void KXUICellTypeObject_MovingwalkFill::SetActiveNotFillSprite(bool on) {
    if (engine::ui::UISprite* sprite = m_MovingNotFillSprite.Get()) {
        NodeUtil::SetActive(sprite->GetNode(), on);
    }
}

void KXUICellTypeObject_MovingwalkFill::SetMovingWalkSprite(const std::string& name) {
    if (engine::ui::UISprite* sprite = m_MovingWalkSprite.Get()) {
        sprite->spriteName = name;
    }
}

// The top tile and its shadow get the same picture name, so their outlines match.
void KXUICellTypeObject_MovingwalkFill::SetMovingWalkNorFillSprite(const std::string& name) {
    for (engine::ui::UISprite* sprite : {m_MovingNotFillSprite.Get(), m_MovingNotFillShadowSprite.Get()}) {
        if (sprite != nullptr) {
            sprite->spriteName = name;
        }
    }
}

// Same rule as ReturnUnder, written out because the reference here is to a sprite and the node has
// to be fetched from it.
void KXUICellTypeObject_MovingwalkFill::OnReturnParent() {
    if (engine::ui::UISprite* sprite = m_MovingNotFillSprite.Get();
        sprite != nullptr && sprite->GetNode().GetParent() != &GetNode()) {
        sprite->GetNode().SetParent(&GetNode(), true);
    }
}

// Only the top tile's node is handed over; the fill sprite keeps its place in the cell.
void KXUICellTypeObject_MovingwalkFill::OnSetHighDepthParent(engine::Node* parent) {
    if (engine::ui::UISprite* sprite = m_MovingNotFillSprite.Get()) {
        MoveHighDepthPart(&sprite->GetNode(), parent);
    }
}

void KXUICellTypeObject_MovingwalkFill::RemapReferences(const engine::CloneMap& map) {
    m_MovingWalkSprite = map.Remap(m_MovingWalkSprite);
    m_MovingNotFillSprite = map.Remap(m_MovingNotFillSprite);
    m_MovingNotFillShadowSprite = map.Remap(m_MovingNotFillShadowSprite);
}

}  // namespace kx
