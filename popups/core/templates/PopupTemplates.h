#pragma once

namespace kx {

// Registers the templates of the popups of this folder (message box, toast, error box, terms, consent,
// app-rating request) and of the global error overlay with the engine's template registry. The app
// calls it once before the popup manager opens its first popup.
class PopupTemplates {
public:
    static void RegisterAll();
};

}  // namespace kx
