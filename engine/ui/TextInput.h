#pragma once

#include <functional>
#include <string_view>

namespace engine::ui {

// The editing keys a focused text field reacts to.
enum class TextKey { Backspace, Delete, Left, Right, Home, End, Enter };

// A text field that takes typing while it has the focus.
class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    // Committed text (UTF-8), as the keyboard or the input method sends it.
    virtual void InsertText(std::string_view text) = 0;
    // The input method's text still being composed; empty when the composition ended.
    virtual void ComposeText(std::string_view text) = 0;
    virtual void PressTextKey(TextKey key) = 0;
};

// Between the platform's keyboard and the one text field that has the focus. The backend reports what was
// typed and learns when to show or hide the keyboard (start or stop the platform's text input).
class TextInput {
public:
    using ActivationHandler = std::function<void(bool active)>;

    // Fields: take the focus, or give it up (only the one that has it can).
    static void Focus(TextInputReceiver* receiver);
    static void Blur(TextInputReceiver* receiver);
    static TextInputReceiver* GetFocused() { return focused_; }

    // Backends: false when no field has the focus, so the event means something else (Enter, arrows).
    static bool Type(std::string_view text);
    static bool Compose(std::string_view text);
    static bool Press(TextKey key);
    // Called with true when a field takes the focus and false when the last one gives it up.
    static void SetActivationHandler(ActivationHandler handler);

private:
    static inline TextInputReceiver* focused_ = nullptr;
};

}  // namespace engine::ui
