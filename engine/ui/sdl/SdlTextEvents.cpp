/*
 * Translates SDL's typing events into calls on TextInput, and starts or stops SDL's text input
 * when TextInput reports a change of activation. TextInput's answer is returned as it is, so the
 * caller knows whether the event is used up.
 */
#include "engine/ui/sdl/SdlTextEvents.h"

#include <SDL.h>

#include <optional>

#include "engine/ui/TextInput.h"

namespace engine::ui::sdl {
namespace {

// Return and the keypad's Enter count as one key. Keys not listed, Escape among them, give no
// value and so stay with the window's own handling.
std::optional<TextKey> EditingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return TextKey::Backspace;
        case SDLK_DELETE:
            return TextKey::Delete;
        case SDLK_LEFT:
            return TextKey::Left;
        case SDLK_RIGHT:
            return TextKey::Right;
        case SDLK_HOME:
            return TextKey::Home;
        case SDLK_END:
            return TextKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return TextKey::Enter;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool ForwardTextEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            return TextInput::Type(event.text.text);
        case SDL_TEXTEDITING:
            return TextInput::Compose(event.edit.text);
        case SDL_KEYDOWN: {
            const std::optional<TextKey> key = EditingKey(event.key.keysym.sym);
            // A held Enter submits once; the other keys repeat as in any text field.
            if (!key || (*key == TextKey::Enter && event.key.repeat)) {
                return false;
            }
            return TextInput::Press(*key);
        }
        default:
            return false;
    }
}

void FollowTextFieldFocus() {
    // The handler captures nothing, so it depends on no object's lifetime and stays set until
    // StopFollowingTextFieldFocus puts an empty one in its place.
    TextInput::SetActivationHandler([](bool active) {
        if (active) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
}

void StopFollowingTextFieldFocus() {
    TextInput::SetActivationHandler({});
}

}  // namespace engine::ui::sdl
