#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/UIEventHandler.h"
#include "foundation/sound/SoundRow.h"
#include "foundation/sound/players/SoundTrigger.h"

namespace kx {

// Plays one sound row as an interface one-shot when its widget is clicked, hovered, pressed,
// released, enabled or disabled, or when code asks. At most one start per frame, no one-second lock.
class KXUISound : public engine::Cloneable<KXUISound>, public engine::ui::UIEventHandler {
public:
    // Template settings: the sound id as decimal text, and when to play.
    std::string SaveSoundID = "0";
    SoundTrigger trigger = SoundTrigger::OnClick;

    uint32_t GetSoundID() const { return soundId_; }
    void Play();

    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnSelect(bool selected) override;

private:
    void LookUpRow();

    uint32_t soundId_ = 0;
    std::shared_ptr<SoundRow> row_;
    int64_t lastPlayFrame_ = -1;
    bool lastState_ = false;
};

}  // namespace kx
