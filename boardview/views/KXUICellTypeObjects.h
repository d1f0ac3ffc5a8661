/*
 * Declares the overlays of a cell as three cloneable components over one base class, which reaches
 * them through hooks for resetting, for lending a part to a high-depth parent and for taking it
 * back. The public references are the template's parts and are remapped on cloning. The arrow
 * class also holds the state of a run: its setters store values that PlayAnimation turns into
 * timers for Update.
 */
#pragma once

#include <string>
#include <vector>

#include "board/kinds/CellLayoutKinds.h"
#include "boardview/views/KXUICellTypeObject.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"
#include "foundation/kinds/ViewKinds.h"

namespace kx {

// Arrows along a cell's fall direction. A run fades in cell by cell along a fall chain and loops until
// the longest chain has faded in fully (see PlayAnimation).
class KXUICellTypeObject_Indicator final
    : public engine::Cloneable<KXUICellTypeObject_Indicator, KXUICellTypeObject> {
public:
    // Frames of one arrow cycle.
    static constexpr int kFrameCount = 26;

    // Start frame of a run that begins halfway; it is half of kFrameCount, so the two belong
    // together.
    int m_HalfIndex = 13;
    std::string m_StraightPrefix = "farrowforward";
    std::string m_CurvePrefix = "farrowturn";
    // Carries the arrow angle and is the part that moves to the high-depth parent.
    engine::Ref<engine::Node> m_HighSpriteTransform;
    // The glow that waits for the delay and then fades along the tuning's curve.
    engine::Ref<engine::ui::UISprite> m_AlphaSprite;
    // The arrows; they share one picture name, mirror and slide position.
    std::vector<engine::Ref<engine::ui::UISprite>> m_SpriteList;

    // False for a kind without a look of its own; the straight arrow at 0 degrees is then applied.
    bool UpdateUIType(MovingWalkEdgeDir kind);
    void SetStartByHalfIndex(bool on) { startByHalfIndex_ = on; }
    // Counted in steps of the tuning's alpha interval, not in seconds.
    void SetDelay(int delay) { delay_ = delay; }
    // Also counted in alpha intervals. To let every glow of a chain finish, it should be no
    // smaller than the largest delay in that chain.
    void SetIndicatorDurationFactor(int factor) { durationFactor_ = factor; }
    void PlayAnimation();
    void SetActiveSpriteAll(bool on);
    // Mirrors the sprites only; IsFlipped keeps answering what UpdateUIType last chose.
    void SetSpriteFlip(bool flip);

    const std::string& GetPrefix() const { return prefix_; }
    float GetAngle() const { return angle_; }
    bool IsFlipped() const { return flipped_; }
    bool IsPlaying() const { return isPlaying_; }
    // Turns false before IsPlaying does, because the last cycle still runs out after the loop time
    // is over.
    bool IsAnimationLooping() const { return looping_; }
    // The fraction is cut off, so 12.9 answers 12.
    int GetFrameIndex() const { return static_cast<int>(frame_); }
    int GetDelay() const { return delay_; }
    int GetDurationFactor() const { return durationFactor_; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    CellTypeObjectType GetObjectKind() const override { return CellTypeObjectType::Indicator; }
    void OnResetInfo() override;
    void OnReturnParent() override;
    void OnSetActiveHighDepth(bool on) override;
    void OnSetHighDepthParent(engine::Node* parent) override;

private:
    void Stop();

    std::string prefix_ = "farrowforward";
    float angle_ = 0;
    bool flipped_ = false;
    bool startByHalfIndex_ = false;
    int durationFactor_ = 0;
    int delay_ = 0;
    float loopTimeLeft_ = 0;
    float alphaDuration_ = 0;
    float alphaTime_ = 0;
    float alphaDelayLeft_ = 0;
    // Stays set until Stop has hidden the sprites, while animPlaying_ ends with the last frame;
    // Update calls Stop when it finds this one set alone.
    bool isPlaying_ = false;
    bool animPlaying_ = false;
    bool looping_ = false;
    float frame_ = 0;
    // Frames per second; replaced from the tuning at each PlayAnimation.
    float frameRate_ = 30;
};

// A portal mouth; the object made from the destination template answers PortalDest.
class KXUICellTypeObject_Portal final
    : public engine::Cloneable<KXUICellTypeObject_Portal, KXUICellTypeObject> {
public:
    // Answered by GetObjectKind, which lets one class serve both ends of a portal.
    CellTypeObjectType m_CellObjectPortalType = CellTypeObjectType::PortalSrc;
    engine::Ref<engine::Node> m_PortalParticle;
    engine::Ref<engine::Node> m_PortalSpriteGroup;
    engine::Ref<engine::ui::UISprite> m_PortalSprite;

    void PlayPortalEffect();
    void UpdateRotation(FulldownDirType direction);
    void SetSpriteName(const std::string&) {}
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    CellTypeObjectType GetObjectKind() const override { return m_CellObjectPortalType; }
    void OnResetInfo() override;
    void OnReturnParent() override;
    void OnSetHighDepthParent(engine::Node* parent) override;
};

// The fill of a moving-walk cell and its top tile, which is drawn above the blocks.
class KXUICellTypeObject_MovingwalkFill final
    : public engine::Cloneable<KXUICellTypeObject_MovingwalkFill, KXUICellTypeObject> {
public:
    engine::Ref<engine::ui::UISprite> m_MovingWalkSprite;
    engine::Ref<engine::ui::UISprite> m_MovingNotFillSprite;
    engine::Ref<engine::ui::UISprite> m_MovingNotFillShadowSprite;

    void SetActiveFillSprite(bool on);
    void SetActiveNotFillSprite(bool on);
    void SetMovingWalkSprite(const std::string& name);
    void SetMovingWalkNorFillSprite(const std::string& name);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    CellTypeObjectType GetObjectKind() const override { return CellTypeObjectType::MovingWalkFill; }
    // A reset keeps the picture names and visibility that were last set.
    void OnResetInfo() override {}
    void OnReturnParent() override;
    void OnSetHighDepthParent(engine::Node* parent) override;
};

}  // namespace kx
