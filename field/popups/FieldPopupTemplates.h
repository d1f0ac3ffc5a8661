#pragma once

namespace kx {

// Registers the templates of the field's popups (boosts, free-building upgrade, new building, building
// balloon, item results) with the engine's template registry; the app calls it once next to the popup
// framework's own templates.
class FieldPopupTemplates {
public:
    static void RegisterAll();
};

}  // namespace kx
