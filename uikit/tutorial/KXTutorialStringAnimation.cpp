/*
 * Types a text by keeping the whole processed string with the byte offset of each character and
 * raising the shown count as time passes. Prepare fills that state, Play empties the label and
 * starts the clock, and Update writes longer prefixes until the text is complete. Wrapping and
 * measuring are left to the label, so it must hold the right text before its size is read.
 */
#include "uikit/tutorial/KXTutorialStringAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/time/TimeHelper.h"
#include "foundation/util/StringUtil.h"

namespace kx {

void KXTutorialStringAnimation::Awake() {
    speed_ = static_cast<float>(m_charsPerSecond);
    Clear();
    if (const engine::ui::UISprite* background = m_BG.Get()) {
        baseHeight_ = background->GetHeight();
    }
}

void KXTutorialStringAnimation::SetEventHandler(std::function<void()> onEnd, std::function<void()> onLine) {
    onEnd_ = std::move(onEnd);
    onLine_ = std::move(onLine);
}

void KXTutorialStringAnimation::SetLabelText(const std::string& text) {
    if (engine::ui::UILabel* label = m_Label.Get()) {
        label->SetText(text);
    }
}

std::string KXTutorialStringAnimation::Prefix(int count) const {
    // The two bounds also keep the index valid. With offsets 0, 1, 3 for a text whose second
    // character takes two bytes, count 2 cuts at byte 3.
    if (count >= Length()) {
        return fullText_;
    }
    return count <= 0 ? std::string() : fullText_.substr(0, starts_[static_cast<size_t>(count)]);
}

float KXTutorialStringAnimation::LineHeight() const {
    const engine::ui::UILabel* label = m_Label.Get();
    return label == nullptr ? 0.0f : static_cast<float>(label->GetFontSize() + label->GetSpacingY());
}

int KXTutorialStringAnimation::PrintedLines() const {
    const engine::ui::UILabel* label = m_Label.Get();
    const float line = LineHeight();
    if (label == nullptr || line <= 0) {
        return 0;
    }
    // The printed height has no spacing under its last line: n lines are n sizes and n - 1 spacings.
    const float height = label->GetPrintedSize().y;
    // Font size 30 and spacing 10 make a line of 40. A printed height of 70 then gives (70 + 10) /
    // 40 = 2 lines.
    return height <= 0 ? 0 : static_cast<int>(std::floor((height + label->GetSpacingY()) / line));
}

void KXTutorialStringAnimation::SizeBackground() {
    engine::ui::UISprite* background = m_BG.Get();
    if (background == nullptr) {
        return;
    }
    const int lines = PrintedLines();
    // With two lines fitting and a line height of 40, four printed lines add 80 to the base
    // height.
    const int extra = std::max(0, lines - LinesInBaseHeight());
    background->SetHeight(baseHeight_ + static_cast<int>(static_cast<float>(extra) * LineHeight()));
}

void KXTutorialStringAnimation::Clear() {
    playing_ = false;
    shown_ = 0;
    startTime_ = 0;
    // Text and offsets are cleared together because the offsets index into the text. The event
    // handlers are kept.
    fullText_.clear();
    starts_.clear();
    nextUpdateTime_ = TimeHelper::GetTime();
    SetLabelText("");
}

void KXTutorialStringAnimation::ResetAll() {
    if (engine::ui::UISprite* background = m_BG.Get()) {
        background->SetHeight(baseHeight_);
    }
    SetLabelText("");
}

void KXTutorialStringAnimation::Prepare(const std::string& text) {
    Clear();
    engine::ui::UILabel* label = m_Label.Get();
    if (label == nullptr) {
        return;
    }
    // The label must get the text first, because the processed text read next is what it makes of
    // it. Placing and sizing then measure the whole text.
    label->SetText(text);
    fullText_ = label->GetProcessedText();
    starts_ = StringUtil::Utf8CharacterStarts(fullText_);
    PlaceLabel();
    SizeBackground();
}

bool KXTutorialStringAnimation::Play(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    Prepare(text);
    SetLabelText("");
    startTime_ = TimeHelper::GetTime();
    playing_ = true;
    // Measured again with the label empty, so the background does not keep the whole text's
    // height. The label keeps the position chosen in Prepare.
    SizeBackground();
    return true;
}

bool KXTutorialStringAnimation::ForceAssignSetText() {
    if (playing_) {
        // With playing_ off, Update returns early, so the end handler is not called for a text
        // completed this way.
        playing_ = false;
        shown_ = Length();
        SetLabelText(fullText_);
        SizeBackground();
        PlaceLabel();
    }
    return true;
}

bool KXTutorialStringAnimation::SetSpeedMode(bool fast) {
    if (!playing_) {
        return false;
    }
    if (fast) {
        shown_ = std::max(0, Length() - 1);
    } else {
        speed_ = static_cast<float>(m_charsPerSecond);
    }
    return true;
}

void KXTutorialStringAnimation::Update() {
    if (!playing_) {
        return;
    }
    const float now = TimeHelper::GetTime();
    if (shown_ < Length() && nextUpdateTime_ <= now) {
        // A speed of at least 1 avoids a division by zero below and limits the wait between steps
        // to one second.
        speed_ = std::max(1.0f, speed_);
        // The target follows from the total elapsed time, so a slow frame catches up: 40
        // characters per second after 0.25 seconds gives 10.
        const int target =
            std::min(Length(),
                     static_cast<int>(std::floor(static_cast<float>(m_charsPerSecond) * (now - startTime_))));
        bool lineBreak = false;
        while (shown_ < target) {
            // The first byte is enough, since a newline is a single byte in UTF-8 and never occurs
            // inside a longer character.
            const char revealed = fullText_[starts_[static_cast<size_t>(shown_)]];
            ++shown_;
            // Typing stops right after the break, leaving the next line for after the pause. A
            // newline at the very end causes no pause.
            if (revealed == '\n' && shown_ < Length()) {
                lineBreak = true;
                break;
            }
        }
        SetLabelText(Prefix(shown_));
        nextUpdateTime_ = now + 1.0f / speed_;
        if (lineBreak) {
            SizeBackground();
            if (onLine_) {
                onLine_();
            }
            nextUpdateTime_ += m_LineChangeDelayTime;
            // Moving the start keeps the pause out of the elapsed time. Otherwise a 0.5 second
            // pause at 40 characters per second would release 20 characters at once.
            startTime_ += m_LineChangeDelayTime;
        }
    }
    if (shown_ >= Length()) {
        // Cleared before the handler runs, so a handler that calls Play for the next text is not
        // stopped afterwards.
        playing_ = false;
        if (onEnd_) {
            onEnd_();
        }
    }
}

void KXTutorialStringAnimation::RemapReferences(const engine::CloneMap& map) {
    m_Label = map.Remap(m_Label);
    m_BG = map.Remap(m_BG);
}

bool KXTutorialOperatorDialogStringAnimation::PlayAnimationText(int emptyLines, const std::string& text) {
    // The text is checked before the newlines are added, because with them even an empty text
    // would pass Play's own check.
    return !text.empty() && Play(StringUtil::PrependNewLines(emptyLines, text));
}

void KXTutorialOperatorDialogStringAnimation::PlaceLabel() {
    engine::ui::UILabel* label = m_Label.Get();
    if (label == nullptr) {
        return;
    }
    const bool oneLine = PrintedLines() < 2;
    // The position is written in both cases, so a longer text after a one-line text goes back to
    // 0. A line height of 40 puts one line at y = -20.
    label->GetTransform().SetLocalPosition({0, oneLine ? -LineHeight() * 0.5f : 0.0f, 0});
}

}  // namespace kx
