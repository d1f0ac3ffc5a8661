#pragma once

namespace kx {

// The generated mission icon templates, one per icon kind: a frame, the block objects, the count and
// the check mark.
class MissionIconTemplates {
public:
    static constexpr int kIconSize = 64;
    // Keeps templates already registered, so the screen and the stage-start banner can both ask.
    static void Register();
};

}  // namespace kx
