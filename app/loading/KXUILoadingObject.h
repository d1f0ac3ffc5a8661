#pragma once

#include <string>

#include "app/core/ui/KXCommonBG.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

namespace kx {

// One exchangeable view of the loading screen: the picture, the show and hide clips, the progress bar,
// the version label and the common background.
class KXUILoadingObject : public engine::Cloneable<KXUILoadingObject> {
public:
    std::string m_ShowAnimationName;
    std::string m_HideAnimationName;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<engine::ui::UIProgressBar> m_LoadProgressBar;
    engine::Ref<engine::ui::UILabel> m_VersionLabel;
    engine::Ref<KXCommonBGLoader> m_CommonBGLoader;

    // Bar at 0 and hidden, version shown.
    void InitUI();
    void ShowVersion();
    void SetLoadingProgress(float value);
    void ShowLoadingProgress();
    void HideLoadingProgress();
    bool PlayShowAnimation() { return Play(m_ShowAnimationName); }
    bool PlayHideAnimation() { return Play(m_HideAnimationName); }
    float GetShowAnimationDuration() const { return Length(m_ShowAnimationName); }
    float GetHideAnimationDuration() const { return Length(m_HideAnimationName); }
    KXCommonBG* GetCommonBG() const;

    void Awake() override { InitUI(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool Play(const std::string& clip);
    float Length(const std::string& clip) const;
};

}  // namespace kx
