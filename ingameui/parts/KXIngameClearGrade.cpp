/*
 * Plays the star clip of a clear grade and puts its sprites back to their starting look. ResetAll
 * turns the animation component off, and PlayAnimation turns it on again, so the two can alternate
 * from one showing to the next. Each reference may be empty, in which case its part is left out.
 */
#include "ingameui/parts/KXIngameClearGrade.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {

float KXIngameClearGrade::PlayAnimation(bool skip) {
    engine::ui::Animation* animation = m_Animation.Get();
    if (animation == nullptr) {
        return 0;
    }
    // ResetAll leaves the component disabled.
    if (!animation->IsEnabled()) {
        animation->SetEnabled(true);
    }
    // The sound is started before the clip is looked up, so it is heard even when the clip turns
    // out to be missing.
    if (!skip) {
        if (KXUISound* sound = m_ShowStarSound.Get()) {
            sound->Play();
        }
    }
    const char* clip = skip ? "" : kShowStarClip;
    const engine::ui::AnimationClip* found = animation->GetClip(clip);
    if (found == nullptr) {
        return 0;
    }
    animation->Play(clip);
    // Applies the clip's pose at once instead of leaving the old look until the animation's next
    // update.
    animation->Sample();
    return found->length;
}

void KXIngameClearGrade::ResetAll() {
    if (engine::ui::Animation* animation = m_Animation.Get()) {
        animation->SetEnabled(false);
    }
    SetActiveSpriteGroup(false);
    ResetSpriteBGGroup();
}

// Restores visibility, full alpha and unit scale, so a new showing does not begin from values left
// by the last one.
void KXIngameClearGrade::ResetSpriteBGGroup() {
    engine::ui::UISprite* background = m_SpriteBGGroup.Get();
    if (background == nullptr) {
        return;
    }
    NodeUtil::SetActive(background->GetNode(), true);
    background->SetAlpha(1);
    background->GetTransform().SetLocalScale({1, 1, 1});
}

void KXIngameClearGrade::SetActiveSpriteGroup(bool active) {
    if (engine::Node* group = m_SpriteGroup.Get()) {
        NodeUtil::SetActive(*group, active);
    }
}

void KXIngameClearGrade::RemapReferences(const engine::CloneMap& map) {
    m_GradeSprite = map.Remap(m_GradeSprite);
    m_ShowStarSound = map.Remap(m_ShowStarSound);
    m_Animation = map.Remap(m_Animation);
    m_SpriteGroup = map.Remap(m_SpriteGroup);
    m_SpriteBGGroup = map.Remap(m_SpriteBGGroup);
}

}  // namespace kx
