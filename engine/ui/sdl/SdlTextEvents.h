#pragma once

union SDL_Event;

namespace engine::ui::sdl {

// Hands SDL's typing to the focused text field: committed text, the input method's composition and the
// editing keys. False when the event is not one of these or no field has the focus, so the window
// handles it as before.
bool ForwardTextEvent(const SDL_Event& event);

// SDL's text input runs only while a field has the focus (on a phone: the keyboard shows).
void FollowTextFieldFocus();
void StopFollowingTextFieldFocus();

}  // namespace engine::ui::sdl
