/*
 * Edits a line of UTF-8 text and shows it through a label. Typed text, compositions and editing
 * keys first adopt any outside change of the label, then alter `value_`, `composition_` or
 * `caret_`, and Refresh writes the result to the label and places the caret. `shown_` remembers
 * that last write, which is how an outside change is told from the field's own. Handlers in
 * `onChange` run after the label is up to date.
 */
#include "engine/ui/UIInput.h"

#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {
namespace {

constexpr const char* kCaretName = "Caret";
constexpr const char* kCaretText = "|";
// The caret is shown for the first half of each second, from the last edit on.
constexpr float kBlinkPeriod = 1.0f;
// A little room between the last letter and the caret, so the two do not touch.
constexpr float kCaretGapPerSize = 0.08f;

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The byte length of the character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end - at;
}

// Walks back over continuation bytes to the first byte of the character before `at`. In "aé" (3
// bytes), 3 gives 1 and 1 gives 0.
std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    if (at == 0) {
        return 0;
    }
    std::size_t start = at - 1;
    while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
    }
    return start;
}

// Counts first bytes only, so "aé" is 2 characters although it takes 3 bytes.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += IsContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    }
    return count;
}

bool IsDigit(std::string_view character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

}  // namespace

// `value_` and `shown_` start empty in the copy, so text already in its label counts as an outside
// change and is taken over when the copy is selected or edited.
UIInput::UIInput(const UIInput& other)
    : Cloneable(other),
      label(other.label),
      validation(other.validation),
      characterLimit(other.characterLimit),
      onSubmit(other.onSubmit),
      onChange(other.onChange) {}

UIInput::~UIInput() {
    // A field destroyed while it has the focus must not be typed into afterwards.
    TextInput::Blur(this);
}

// Reads an outside change without adopting it, as this method is const. During a composition the
// label equals `shown_`, so the committed `value_` is returned.
std::string UIInput::GetValue() const {
    const UILabel* text = label.Get();
    if (text != nullptr && text->GetText() != shown_) {
        return text->GetText();
    }
    return value_;
}

// Neither `validation` nor `characterLimit` is applied here, and `onChange` runs even when the
// text stays the same.
void UIInput::SetValue(std::string value) {
    value_ = std::move(value);
    caret_ = value_.size();
    composition_.clear();
    Refresh();
    Changed();
}

// Also null during the dark half of the blink, when PlaceCaret has switched the node off.
UILabel* UIInput::GetCaret() const {
    UILabel* caret = caretLabel_.Get();
    return caret != nullptr && IsSelected() && caret->GetNode().IsActiveSelf() ? caret : nullptr;
}

void UIInput::OnSelect(bool selected) {
    if (selected) {
        Select();
    } else {
        Deselect();
    }
}

void UIInput::Select() {
    if (!IsActiveAndEnabled() || IsSelected()) {
        return;
    }
    AdoptLabelText();
    caret_ = value_.size();
    composition_.clear();
    // The focus must be taken before Refresh, because PlaceCaret hides the caret of a field that
    // is not selected.
    TextInput::Focus(this);
    blinkStart_ = Time::GetUnscaledTime();
    Refresh();
}

void UIInput::Deselect() {
    if (!IsSelected()) {
        return;
    }
    // The focus goes first, so that Refresh hides the caret; with the composition emptied, the
    // label shows the committed text again.
    TextInput::Blur(this);
    composition_.clear();
    Refresh();
}

void UIInput::Submit() {
    // The camera's selection goes too, so the next tap on the field selects it again.
    if (UICamera::GetSelectedObject() == &GetNode()) {
        UICamera::SetSelectedObject(nullptr);
    }
    // Returns at once if clearing the camera's selection has already deselected the field.
    Deselect();
    EventDelegate::Execute(onSubmit);
}

// Compares with `shown_` rather than `value_`, since the label may hold a composition that is not
// committed. The caret moves to the end because its old offset may not suit the new text.
void UIInput::AdoptLabelText() {
    const UILabel* text = label.Get();
    if (text != nullptr && text->GetText() != shown_) {
        value_ = text->GetText();
        shown_ = value_;
        caret_ = value_.size();
    }
}

// Expects a character of at least one byte. Control characters such as tab and line break are
// refused whatever the validation, which keeps the text on one line.
bool UIInput::Accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character[0]);
    if (first < 0x20 || first == 0x7F) {
        return false;
    }
    if (characterLimit > 0 && CharacterCount(value_) >= static_cast<std::size_t>(characterLimit)) {
        return false;
    }
    switch (validation) {
        case Validation::None:
            return true;
        case Validation::Integer:
        case Validation::Float:
            if (IsDigit(character)) {
                return true;
            }
            if (character == "-") {
                // In "12" a minus is taken with the caret at 0 and refused at 1; a text that
                // starts with a minus takes no second one.
                return caret_ == 0 && (value_.empty() || value_[0] != '-');
            }
            return validation == Validation::Float && character == "." &&
                   value_.find('.') == std::string::npos;
    }
    return false;
}

// Checks characters one by one against the text as it grows, skipping those refused: "1a2" goes
// into an empty Integer field as "12". With a limit of 3 and "12" present, "345" adds just the 3.
// `onChange` runs once for the whole insertion.
void UIInput::InsertText(std::string_view text) {
    AdoptLabelText();
    composition_.clear();
    bool changed = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        const std::string_view character = text.substr(at, length);
        if (Accepts(character)) {
            value_.insert(caret_, character);
            caret_ += length;
            changed = true;
        }
        at += length;
    }
    blinkStart_ = Time::GetUnscaledTime();
    Refresh();
    if (changed) {
        Changed();
    }
}

// Leaves `value_` alone and so does not run `onChange`. An empty text brings back the plain
// committed text.
void UIInput::ComposeText(std::string_view text) {
    AdoptLabelText();
    composition_ = text;
    blinkStart_ = Time::GetUnscaledTime();
    Refresh();
}

void UIInput::PressTextKey(TextKey key) {
    AdoptLabelText();
    blinkStart_ = Time::GetUnscaledTime();
    bool changed = false;
    switch (key) {
        case TextKey::Backspace:
            if (caret_ > 0) {
                const std::size_t start = PreviousCharacter(value_, caret_);
                // Removes all bytes of the character; cutting off just the last byte would leave
                // broken UTF-8.
                value_.erase(start, caret_ - start);
                caret_ = start;
                changed = true;
            }
            break;
        case TextKey::Delete:
            if (caret_ < value_.size()) {
                value_.erase(caret_, CharacterLength(value_, caret_));
                changed = true;
            }
            break;
        case TextKey::Left:
            caret_ = PreviousCharacter(value_, caret_);
            break;
        case TextKey::Right:
            caret_ = caret_ < value_.size() ? caret_ + CharacterLength(value_, caret_) : caret_;
            break;
        case TextKey::Home:
            caret_ = 0;
            break;
        case TextKey::End:
            caret_ = value_.size();
            break;
        case TextKey::Enter:
            // No Refresh is needed after this, as Deselect does one when it releases the focus.
            Submit();
            return;
    }
    Refresh();
    if (changed) {
        Changed();
    }
}

void UIInput::Changed() {
    EventDelegate::Execute(onChange);
}

void UIInput::Refresh() {
    UILabel* text = label.Get();
    if (text == nullptr) {
        return;
    }
    // With "abd", the caret at 2 and "c" being composed, the label shows "abcd" while `value_`
    // stays "abd".
    shown_ = composition_.empty() ? value_ : value_.substr(0, caret_) + composition_ + value_.substr(caret_);
    text->SetText(shown_);
    PlaceCaret();
}

UILabel* UIInput::EnsureCaret() {
    if (UILabel* caret = caretLabel_.Get()) {
        return caret;
    }
    UILabel* text = label.Get();
    if (text == nullptr) {
        return nullptr;
    }
    // Looks for an existing child by name first, so a label that already has a caret does not get
    // a second one.
    Node* node = text->GetNode().Find(kCaretName);
    if (node == nullptr) {
        node = text->GetNode().CreateChild(kCaretName);
    }
    UILabel* caret = node->GetComponent<UILabel>();
    if (caret == nullptr) {
        caret = node->AddComponent<UILabel>();
    }
    caret->SetOverflow(UILabel::Overflow::ResizeFreely);
    caret->SetText(kCaretText);
    caretLabel_ = caret;
    return caret;
}

void UIInput::PlaceCaret() {
    const UILabel* text = label.Get();
    if (!IsSelected() || text == nullptr) {
        if (UILabel* caret = caretLabel_.Get()) {
            caret->GetNode().SetActive(false);
        }
        return;
    }
    UILabel* caret = EnsureCaret();
    // Measures with the font and size the label really prints with, which can be smaller than its
    // set size when it shrinks its text.
    const std::string font = text->GetPrintFont();
    const int size = text->GetFinalFontSize();
    caret->SetFont(text->GetFont());
    caret->SetFontSize(size);
    caret->SetColor(text->GetColor());
    caret->SetDepth(text->GetDepth() + 1);
    caret->effectStyle = text->effectStyle;
    caret->effectColor = text->effectColor;
    caret->effectDistance = text->effectDistance;
    // Single line: the caret stands after the characters before it, from where the printed line starts.
    const std::size_t shownCaret = caret_ + composition_.size();
    const float lineWidth = TextMeasure::Width(shown_, font, size);
    const float before = TextMeasure::Width(std::string_view(shown_).substr(0, shownCaret), font, size);
    const Rect box = text->GetLocalCorners();
    // For a centred 60 wide line in a box from 0 to 200, the line starts at 70. With 30 of text
    // before the caret and size 20, the caret goes to 70 + 30 + 1.6 = 101.6.
    float start = box.Center().x - lineWidth * 0.5f;
    if (text->alignment == UILabel::Alignment::Left) {
        start = box.x0;
    } else if (text->alignment == UILabel::Alignment::Right) {
        start = box.x1 - lineWidth;
    }
    caret->GetNode().GetTransform().SetLocalPosition(
        {start + before + static_cast<float>(size) * kCaretGapPerSize, box.Center().y, 0});
    // At 2.3 s since the last edit the remainder is 0.3 and the caret shows; at 2.7 s it is 0.7
    // and the caret is hidden.
    const float sinceEdit = Time::GetUnscaledTime() - blinkStart_;
    caret->GetNode().SetActive(std::fmod(sinceEdit, kBlinkPeriod) < kBlinkPeriod * 0.5f);
}

// Repeated each update for the blink, and so that the caret follows changes to the label's box,
// font or colour.
void UIInput::Update() {
    if (IsSelected()) {
        PlaceCaret();
    }
}

void UIInput::OnDisable() {
    Deselect();
}

// The caret label needs no remapping, because the copy constructor leaves it unset.
void UIInput::RemapReferences(const CloneMap& map) {
    label = map.Remap(label);
}

}  // namespace engine::ui
