/*
 * Implements the gimmicks whose look follows a number or a pulse: hit points choose a sprite name,
 * a value lights lamps, and a scale tween makes a part throb. The setters work from their
 * arguments alone, so they can be called in any order and repeated.
 */
#include "boardview/views/KXUIBlockObjectGimmicks.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {
namespace {

void Show(const engine::Ref<engine::ui::UISprite>& sprite, bool on) {
    if (engine::ui::UISprite* shown = sprite.Get()) {
        NodeUtil::SetActive(shown->GetNode(), on);
    }
}

}  // namespace

// The first call sets the direction, so that the reset returns to the start of a forward run; the
// last call then plays from there, even if a pulse was already under way.
void KXUIBlockObject_ScalePulse::PlayScaleTween() {
    if (engine::ui::TweenScale* tween = m_twScale.Get()) {
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void KXUIBlockObject_ScalePulse::StopScaleTween() {
    if (engine::ui::TweenScale* tween = m_twScale.Get()) {
        tween->SetEnabled(false);
        // Disabling the tween freezes the scale wherever the pulse had reached, so full size is
        // restored by hand.
        tween->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void KXUIBlockObject_ScalePulse::RemapReferences(const engine::CloneMap& map) {
    KXUIBlockObject_Gimmick::RemapReferences(map);
    m_twScale = map.Remap(m_twScale);
}

engine::Vec3 KXUIBlockObject_PresentBox::GetRewardBoxWorldPosition() const {
    const engine::Node* node = m_RewardBoxOpenTransform.Get();
    return node != nullptr ? node->GetTransform().GetPosition() : engine::Vec3{};
}

void KXUIBlockObject_PresentBox::RemapReferences(const engine::CloneMap& map) {
    // Goes through the pulse class so that m_twScale is remapped too; otherwise a cloned box would
    // pulse its template.
    KXUIBlockObject_ScalePulse::RemapReferences(map);
    m_RewardBoxOpenAnimation = map.Remap(m_RewardBoxOpenAnimation);
    m_RewardBoxOpenTransform = map.Remap(m_RewardBoxOpenTransform);
    m_RewardBoxBoom = map.Remap(m_RewardBoxBoom);
}

void KXUIBlockObject_Brick::SetHP(int hp) {
    SetSpriteName(UIDisplayUtil::GetBrickSpriteName(hp));
}

// Lamps light cumulatively: 2 shows the first two and hides the third, zero or less hides all
// three, and 3 or more shows them all.
void KXUIBlockObject_TransmissionTower::SetValue(int value) {
    Show(m_LightSprite01, value > 0);
    Show(m_LightSprite02, value > 1);
    Show(m_LightSprite03, value > 2);
}

void KXUIBlockObject_TransmissionTower::RemapReferences(const engine::CloneMap& map) {
    KXUIBlockObject_Gimmick::RemapReferences(map);
    m_LightSprite01 = map.Remap(m_LightSprite01);
    m_LightSprite02 = map.Remap(m_LightSprite02);
    m_LightSprite03 = map.Remap(m_LightSprite03);
}

void KXUIBlockObject_Bubble::SetHP(int hp) {
    SetSpriteName(UIDisplayUtil::GetBubbleSpriteName(hp));
}

void KXUIBlockObject_Ice::SetHP(int hp, VezidErereBlockType level) {
    SetSpriteName(UIDisplayUtil::GetIceSpriteName(hp, level));
    // Resized after the name is set, so that the size is taken from the new picture and not the
    // previous one.
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->MakePixelPerfect();
    }
    // The back sprite appears at 1 hit point or fewer and is hidden from 2 upwards.
    Show(m_BackSprite, hp < 2);
}

void KXUIBlockObject_Ice::RemapReferences(const engine::CloneMap& map) {
    KXUIBlockObject_Gimmick::RemapReferences(map);
    m_BackSprite = map.Remap(m_BackSprite);
}

}  // namespace kx
