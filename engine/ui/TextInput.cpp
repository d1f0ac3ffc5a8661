/*
 * Routes keyboard events to the one focused field and tells the platform's handler when typing
 * starts or stops. Blur gives up the focus through Focus, so the handler hears of both changes
 * from one place.
 */
#include "engine/ui/TextInput.h"

#include <utility>

namespace engine::ui {
namespace {

TextInput::ActivationHandler& Activation() {
    static TextInput::ActivationHandler handler;
    return handler;
}

void Notify(bool active) {
    if (Activation()) {
        Activation()(active);
    }
}

}  // namespace

void TextInput::Focus(TextInputReceiver* receiver) {
    if (receiver == focused_) {
        return;
    }
    const bool wasActive = focused_ != nullptr;
    focused_ = receiver;
    // Moving straight from one field to another keeps the keyboard as it is, without a call.
    if (wasActive != (receiver != nullptr)) {
        Notify(receiver != nullptr);
    }
}

void TextInput::Blur(TextInputReceiver* receiver) {
    // A late Blur from a field that already lost the focus must not take it from the new one.
    if (receiver != nullptr && receiver == focused_) {
        Focus(nullptr);
    }
}

bool TextInput::Type(std::string_view text) {
    if (focused_ == nullptr) {
        return false;
    }
    focused_->InsertText(text);
    return true;
}

bool TextInput::Compose(std::string_view text) {
    if (focused_ == nullptr) {
        return false;
    }
    focused_->ComposeText(text);
    return true;
}

bool TextInput::Press(TextKey key) {
    if (focused_ == nullptr) {
        return false;
    }
    focused_->PressTextKey(key);
    return true;
}

void TextInput::SetActivationHandler(ActivationHandler handler) {
    Activation() = std::move(handler);
    // Reports the present state at once, so a handler installed after a field took the focus
    // catches up.
    Notify(focused_ != nullptr);
}

}  // namespace engine::ui
