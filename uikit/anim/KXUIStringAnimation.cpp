/*
 * Reveals a text in a label character by character. SetText lets the label lay out the whole text,
 * moves the node by the line count and keeps the processed text with its character offsets;
 * PlayAnimationText then blanks the label and starts the clock. Update works out how much to show
 * from the time since that start, so slow frames catch up.
 */
#include "uikit/anim/KXUIStringAnimation.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/time/TimeHelper.h"
#include "foundation/util/StringUtil.h"

namespace kx {

void KXUIStringAnimation::Awake() {
    stepSpeed_ = static_cast<float>(m_charsPerSecond);
    Clear();
}

void KXUIStringAnimation::SetLabelText(const std::string& text) {
    if (engine::ui::UILabel* label = m_Label.Get()) {
        label->SetText(text);
    }
}

std::string KXUIStringAnimation::Prefix(int count) const {
    if (count >= Length()) {
        return fullText_;
    }
    // The offset of the first hidden character is the byte length of the shown part, so a cut
    // never splits a character: with offsets 0 and 2, a count of 1 keeps two bytes.
    return count <= 0 ? std::string() : fullText_.substr(0, starts_[static_cast<size_t>(count)]);
}

void KXUIStringAnimation::Clear() {
    shown_ = 0;
    playing_ = false;
    fullText_.clear();
    starts_.clear();
    nextStepTime_ = TimeHelper::GetTime();
    SetLabelText("");
    startTime_ = 0;
}

void KXUIStringAnimation::SetText(const std::string& text) {
    Clear();
    engine::ui::UILabel* label = m_Label.Get();
    if (!label) {
        return;
    }
    label->SetText(text);
    const float lineHeight = static_cast<float>(label->GetFontSize() + label->GetSpacingY());
    // A printed height of 81 with 27 per line gives 3 lines, so at 22.5 per extra line y becomes
    // 45.
    const int lines = lineHeight > 0 ? static_cast<int>(label->GetPrintedSize().y / lineHeight) : 1;
    engine::Vec3 position = GetTransform().GetLocalPosition();
    position.y = m_YOffsetPerLine * static_cast<float>(lines - 1);
    GetTransform().SetLocalPosition(position);
    fullText_ = label->GetProcessedText();
    starts_ = StringUtil::Utf8CharacterStarts(fullText_);
}

bool KXUIStringAnimation::PlayAnimationText(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    SetText(text);
    SetLabelText("");
    // Clock and flag are set after SetText, because its call to Clear resets both.
    startTime_ = TimeHelper::GetTime();
    playing_ = true;
    return true;
}

bool KXUIStringAnimation::SetSpeedMode(int mode) {
    if (!playing_) {
        return false;
    }
    if (mode == 1) {
        // Stops one character short, so the end is still reached in Update, which calls the
        // handler.
        shown_ = std::max(0, Length() - 1);
    } else {
        stepSpeed_ = static_cast<float>(m_charsPerSecond);
    }
    return true;
}

// Clearing the flag makes Update return early, so the handler is not called on this path.
void KXUIStringAnimation::ForceAssignSetText() {
    playing_ = false;
    shown_ = Length();
    SetLabelText(fullText_);
}

void KXUIStringAnimation::Update() {
    if (!playing_) {
        return;
    }
    const float now = TimeHelper::GetTime();
    if (shown_ < Length() && nextStepTime_ <= now) {
        // The floor of 1 keeps the division below away from zero and the steps at most a second
        // apart.
        stepSpeed_ = std::max(1.0f, stepSpeed_);
        const int target =
            std::min(Length(), static_cast<int>(static_cast<float>(m_charsPerSecond) * (now - startTime_)));
        while (shown_ < target) {
            const char revealed = fullText_[starts_[static_cast<size_t>(shown_)]];
            ++shown_;
            // A line break ends this step and the next line waits for another one, unless the
            // break is the last character.
            if (revealed == '\n' && shown_ < Length()) {
                break;
            }
        }
        SetLabelText(Prefix(shown_));
        nextStepTime_ = now + 1.0f / stepSpeed_;
    }
    if (shown_ >= Length()) {
        // Cleared before the handler runs, so a handler that starts a new text keeps it playing.
        playing_ = false;
        if (finish_) {
            finish_();
        }
    }
}

void KXUIStringAnimation::RemapReferences(const engine::CloneMap& map) {
    m_Label = map.Remap(m_Label);
}

}  // namespace kx
