#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

namespace kx {

// Types a text into a label at `m_charsPerSecond`, revealing at most one line per step, and raises the
// node by `m_YOffsetPerLine` per extra line so the text block stays centred. Characters are counted as
// whole UTF-8 code points.
class KXUIStringAnimation : public engine::Cloneable<KXUIStringAnimation> {
public:
    int m_charsPerSecond = 40;
    engine::Ref<engine::ui::UILabel> m_Label;
    float m_YOffsetPerLine = 22.5f;

    void SetText(const std::string& text);
    bool PlayAnimationText(const std::string& text);
    void SetEventHandler(std::function<void()> action) { finish_ = std::move(action); }
    void Clear();
    bool SetSpeedMode(int mode);
    void ForceAssignSetText();
    bool IsPlayingAnimation() const { return playing_; }

    int GetShownCount() const { return shown_; }

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    int Length() const { return static_cast<int>(starts_.size()); }
    std::string Prefix(int count) const;
    void SetLabelText(const std::string& text);

    std::function<void()> finish_;
    bool playing_ = false;
    int shown_ = 0;
    float stepSpeed_ = 40;
    float nextStepTime_ = 0;
    float startTime_ = 0;
    std::string fullText_;
    // Byte offset of each character of the full text.
    std::vector<size_t> starts_;
};

}  // namespace kx
