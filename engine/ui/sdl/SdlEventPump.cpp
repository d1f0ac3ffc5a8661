/*
 * Empties SDL's event queue and turns each event into engine input. An event is offered to the
 * focused text field first; one it does not take goes to the input handler and then to the window
 * tracker. The tracker folds four separate flags into one pause state and tells the engine only
 * when that state changes.
 */
#include "engine/ui/sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ui/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/sdl/SdlTextEvents.h"

namespace engine::ui::sdl {

SdlEventPump::SdlEventPump(Engine& engine, int width, int height)
    : engine_(engine), width_(width), height_(height) {
    // SDL counts the starts of a subsystem, so this start and the destructor's quit pair up and
    // leave the queue running for others who started it too.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

SdlEventPump::~SdlEventPump() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlEventPump::Pump() {
    Input::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Typing a field has taken must not also act as input. Window and app-background events
        // are never text events, so the tracker still sees them all.
        if (ForwardTextEvent(event)) {
            continue;
        }
        Handle(event);
        TrackWindow(event);
    }
}

// Each cause has its own flag because they end separately: minimising may set `minimised_` and
// `unfocused_`, and a restore clears only the first, so the pause lasts until the focus is back as
// well.
void SdlEventPump::TrackWindow(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background_ = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    hidden_ = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    hidden_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    unfocused_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    unfocused_ = false;
                    break;
                default:
                    // Moves, resizes and the like touch no flag, so there is nothing to compare.
                    return;
            }
            break;
        default:
            return;
    }
    // Minimising also takes the focus: each way is told once, however many events carry it.
    const bool paused = minimised_ || hidden_ || unfocused_ || background_;
    if (paused != paused_) {
        paused_ = paused;
        engine_.SendApplicationPause(paused);
    }
}

void SdlEventPump::Handle(const SDL_Event& event) {
    UICamera* camera = UICamera::GetMain();
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; only the first press counts as going back.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                Input::PressBackKey();
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL's y grows downwards, so the sign is turned: 5 pixels up arrives as yrel -5 and
            // is passed on as +5.
            Input::MoveMouse(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel));
            // SDL also makes mouse events out of touches and marks them with this id. The finger
            // cases below handle touches, so without the test one touch would reach the camera
            // twice.
            if (camera && event.motion.which != SDL_TOUCH_MOUSEID) {
                camera->ProcessMouseMove(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (camera && event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                camera->ProcessMouseButton(
                    event.type == SDL_MOUSEBUTTONDOWN,
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (camera) {
                const auto phase = event.type == SDL_FINGERDOWN ? UICamera::TouchPhase::Began
                                   : event.type == SDL_FINGERUP ? UICamera::TouchPhase::Ended
                                                                : UICamera::TouchPhase::Moved;
                camera->ProcessTouch(static_cast<int>(event.tfinger.fingerId), phase,
                                     {event.tfinger.x * width_, event.tfinger.y * height_});
            }
            break;
        default:
            break;
    }
}

}  // namespace engine::ui::sdl
