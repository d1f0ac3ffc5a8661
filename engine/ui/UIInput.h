#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"

namespace engine::ui {

// A one-line text field. A tap selects it (the UI camera's select event): it takes the keyboard's focus
// and shows a blinking caret after the text; typing goes in at the caret, the editing keys move it and
// delete, Enter submits (the field lets go of the focus, then `onSubmit` runs) and a tap elsewhere lets go.
// The text lives in `label`, so a label set from outside is what the field edits next. A numeric field
// takes only the characters of a whole or a decimal number.
class UIInput : public Cloneable<UIInput>, public UIEventHandler, public TextInputReceiver {
public:
    enum class Validation { None, Integer, Float };

    Ref<UILabel> label;
    Validation validation = Validation::None;
    // The most characters the text takes; 0: no limit.
    int characterLimit = 0;
    // After Enter, with the field no longer selected.
    std::vector<EventDelegate> onSubmit;
    // After each change of the committed text.
    std::vector<EventDelegate> onChange;

    UIInput() = default;
    // Copies the settings; the focus, caret and composition are the original's own.
    UIInput(const UIInput& other);
    ~UIInput() override;

    // The committed text (without what the input method is still composing).
    std::string GetValue() const;
    // Replaces the text as it stands, caret at its end.
    void SetValue(std::string value);
    bool IsSelected() const { return TextInput::GetFocused() == this; }
    // The caret's place in the committed text, in bytes.
    std::size_t GetCaretPosition() const { return caret_; }
    // The caret label while the field is selected; none otherwise.
    UILabel* GetCaret() const;

    void OnSelect(bool selected) override;
    void InsertText(std::string_view text) override;
    void ComposeText(std::string_view text) override;
    void PressTextKey(TextKey key) override;

    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Select();
    void Deselect();
    void Submit();
    // Takes the label's text when someone else changed it since the field last wrote it.
    void AdoptLabelText();
    bool Accepts(std::string_view character) const;
    void Changed();
    // Writes the text (with the composition at the caret) into the label and places the caret.
    void Refresh();
    void PlaceCaret();
    UILabel* EnsureCaret();

    std::string value_;
    std::string composition_;
    std::size_t caret_ = 0;
    // What the field last wrote into the label.
    std::string shown_;
    Ref<UILabel> caretLabel_;
    float blinkStart_ = 0;
};

}  // namespace engine::ui
