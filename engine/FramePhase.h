#pragma once

namespace engine {

// The phases of one frame, in order. Every frame runs all of them:
//   Input       the frame's time advances, asynchronous operations end (loads, async scene loads), then
//               the backend's input
//   Update      pending Start calls, then Update of every started, enabled component on an active node
//               that existed when the phase began
//   Routines    routines waiting for the next frame or for seconds that have passed
//   LateUpdate  LateUpdate, same rule as Update
//   Render      the backend draws (nothing when headless)
//   EndOfFrame  routines waiting for the end of the frame
//   Destruction end-of-frame and timed destruction that is due; memory of destroyed objects is released
// Between frames the phase is Idle.
enum class FramePhase { Idle, Input, Update, Routines, LateUpdate, Render, EndOfFrame, Destruction };

}  // namespace engine
