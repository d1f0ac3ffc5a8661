#pragma once

namespace kx {

// Registers the services the in-game popups look up (the sound option and the level result's progress,
// rewards, offer and server request); Remove clears both registrations.
void InstallStagePopupServices();
void RemoveStagePopupServices();

}  // namespace kx
