#pragma once

namespace kx {

// Registers the templates of the in-game popups (pause, level result, skill select, skill explanation)
// and of their skill items with the engine's template registry. The app calls it once with the other
// popup templates, before the popup manager opens its first popup.
class IngamePopupTemplates {
public:
    static void RegisterAll();
};

}  // namespace kx
