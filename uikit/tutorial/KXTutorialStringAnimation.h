#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace kx {

// Types a tutorial text into a label character by character and grows the balloon behind it by whole
// lines. Each line break pauses the typing for `m_LineChangeDelayTime` and reports the new line.
// Characters are counted as whole UTF-8 code points. The two balloons differ in how many lines fit
// before the background grows and in where the label sits.
class KXTutorialStringAnimation : public engine::Component {
public:
    // Template settings.
    int m_charsPerSecond = 40;
    float m_LineChangeDelayTime = 0.5f;
    engine::Ref<engine::ui::UILabel> m_Label;
    engine::Ref<engine::ui::UISprite> m_BG;

    std::unique_ptr<engine::Component> Clone() const override = 0;

    // The whole text at once; true.
    bool ForceAssignSetText();
    // Only while typing: fast leaves the last character for the next step; slow restores the speed.
    bool SetSpeedMode(bool fast);
    bool IsPlayingAnimation() const { return playing_; }
    void Clear();
    // The background back to its base height and the label empty.
    void ResetAll();
    void SetEventHandler(std::function<void()> onEnd, std::function<void()> onLine);

    int GetShownCount() const { return shown_; }
    const std::string& GetFullText() const { return fullText_; }
    int GetBaseHeight() const { return baseHeight_; }

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Starts typing `text` as the label wraps it; false for an empty text.
    bool Play(const std::string& text);
    // The label shows the whole text, ready to be typed.
    void Prepare(const std::string& text);
    // Printed lines that still fit the base height.
    virtual int LinesInBaseHeight() const = 0;
    virtual void PlaceLabel() {}
    float LineHeight() const;
    int PrintedLines() const;

private:
    int Length() const { return static_cast<int>(starts_.size()); }
    std::string Prefix(int count) const;
    void SetLabelText(const std::string& text);
    void SizeBackground();

    std::function<void()> onEnd_;
    std::function<void()> onLine_;
    bool playing_ = false;
    int shown_ = 0;
    float speed_ = 40;
    float nextUpdateTime_ = 0;
    float startTime_ = 0;
    std::string fullText_;
    // Byte offset of each character of the full text.
    std::vector<size_t> starts_;
    int baseHeight_ = 0;
};

// The operator's balloon: empty lines may lead the text, two lines fit, and a one-line text sits half
// a line lower so that it stays centred.
class KXTutorialOperatorDialogStringAnimation
    : public engine::Cloneable<KXTutorialOperatorDialogStringAnimation, KXTutorialStringAnimation> {
public:
    bool PlayAnimationText(int emptyLines, const std::string& text);

protected:
    int LinesInBaseHeight() const override { return 2; }
    void PlaceLabel() override;
};

// A talk balloon of a template: one line fits; the label stays where it is.
class KXTutorialSeqTalkBalloonStringAnimation
    : public engine::Cloneable<KXTutorialSeqTalkBalloonStringAnimation, KXTutorialStringAnimation> {
public:
    bool PlayAnimationText(const std::string& text) { return Play(text); }
    // Shows the text without typing it.
    void SetText(const std::string& text) { Prepare(text); }

protected:
    int LinesInBaseHeight() const override { return 1; }
};

}  // namespace kx
