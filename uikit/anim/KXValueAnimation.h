/*
 * Declares a counting label: owners set the public fields, then call PlayAnimation for a run or
 * Set for an immediate value, and Update moves the private state on.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "uikit/anim/ValueType.h"

namespace kx {

// Counts a 64-bit number up or down into a label over a fixed time, never past its target.
class KXValueAnimation : public engine::Cloneable<KXValueAnimation> {
public:
    static constexpr uint32_t kBestScoreTextId = 638722;

    ValueType m_ValueType = ValueType::Normal;
    float m_DurationTime = 1;
    engine::Ref<engine::ui::UILabel> m_Label;

    void Set(int64_t value);
    void PlayAnimation(int64_t from, int64_t to);
    void Clear();
    // The callback stays for later runs until another replaces it; Set and Clear neither call nor
    // remove it.
    void SetFunc(std::function<void()> callback) { finish_ = std::move(callback); }

    bool IsPlaying() const { return playing_; }
    int64_t GetShownValue() const { return shown_; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void InitOnce();
    void Show(int64_t value);
    void Stop(int64_t target);

    std::function<void()> finish_;
    bool countingUp_ = true;
    bool playing_ = false;
    int64_t shown_ = 0;
    // The unrounded count, kept apart from shown_ so that fractions add up between frames.
    float accumulated_ = 0;
    int64_t target_ = 0;
    // Change per second: negative when counting down, 0 when the duration is not positive.
    float rate_ = 0;
    float elapsed_ = 0;
    bool initialized_ = false;
};

}  // namespace kx
