#pragma once

namespace kx {

// Connects the field to the layers above it: the UI root's field parent, the field's sound system, the
// loading screen of the way into a stage, the platform services and the openers of the higher popups.
class FieldWiring {
public:
    static void Wire();
    // Back to the field's own defaults (nothing above it), at the common framework's release.
    static void Unwire();
};

}  // namespace kx
