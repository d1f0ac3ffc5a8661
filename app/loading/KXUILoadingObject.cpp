/*
 * Drives the parts of one loading view: the bar, the version label, the clips and the common
 * background. InitUI puts the bar into its starting state, after which progress calls fill it and
 * the clips change its alpha. A template may leave parts out, since missing ones are skipped or
 * give false, zero or null.
 */
#include "app/loading/KXUILoadingObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/env/AppEnvironment.h"

namespace kx {

void KXUILoadingObject::InitUI() {
    if (engine::ui::UIProgressBar* bar = m_LoadProgressBar.Get()) {
        bar->SetValue(0.0f);
        if (bar->foregroundWidget) {
            bar->foregroundWidget->SetAlpha(0.0f);
        }
        if (bar->backgroundWidget) {
            bar->backgroundWidget->SetAlpha(0.0f);
        }
    }
    ShowVersion();
    // Hidden through its node as well as by alpha: SetLoadingProgress or ShowLoadingProgress
    // switches the node on, but the pictures stay invisible until a clip raises their alpha.
    HideLoadingProgress();
}

void KXUILoadingObject::ShowVersion() {
    if (engine::ui::UILabel* label = m_VersionLabel.Get()) {
        label->SetText("version " + AppEnvironment::ApplicationVersion);
    }
}

void KXUILoadingObject::SetLoadingProgress(float value) {
    if (engine::ui::UIProgressBar* bar = m_LoadProgressBar.Get()) {
        bar->GetNode().SetActive(true);
        bar->SetValue(value);
    }
}

void KXUILoadingObject::ShowLoadingProgress() {
    if (engine::ui::UIProgressBar* bar = m_LoadProgressBar.Get()) {
        bar->GetNode().SetActive(true);
    }
}

void KXUILoadingObject::HideLoadingProgress() {
    if (engine::ui::UIProgressBar* bar = m_LoadProgressBar.Get()) {
        bar->GetNode().SetActive(false);
    }
}

KXCommonBG* KXUILoadingObject::GetCommonBG() const {
    const KXCommonBGLoader* loader = m_CommonBGLoader.Get();
    return loader != nullptr ? loader->GetCommonBG() : nullptr;
}

bool KXUILoadingObject::Play(const std::string& clip) {
    engine::ui::Animation* animation = m_Animation.Get();
    return animation != nullptr && animation->Play(clip);
}

// A missing animation or clip counts as 0 seconds, so a caller that waits for this time does not
// wait at all.
float KXUILoadingObject::Length(const std::string& clip) const {
    const engine::ui::Animation* animation = m_Animation.Get();
    const engine::ui::AnimationClip* found = animation != nullptr ? animation->GetClip(clip) : nullptr;
    return found != nullptr ? found->length : 0.0f;
}

void KXUILoadingObject::RemapReferences(const engine::CloneMap& map) {
    m_Animation = map.Remap(m_Animation);
    m_LoadProgressBar = map.Remap(m_LoadProgressBar);
    m_VersionLabel = map.Remap(m_VersionLabel);
    m_CommonBGLoader = map.Remap(m_CommonBGLoader);
}

}  // namespace kx
