#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

class KXPopupObject;

// The parts every built-in popup template is made of. There is no art: the sprites are drawn as
// generated placeholders, so each part gets its own sprite name and a readable size.
class PopupWidgets {
public:
    using Rect = engine::ui::Rect;

    // A full-screen dark sprite with a collider, so nothing below the popup can be tapped.
    static engine::ui::UISprite* AddDim(engine::Node& parent);
    static engine::ui::UISprite* AddSprite(engine::Node& parent, const std::string& name,
                                           const std::string& spriteName, const Rect& box, int depth);
    static engine::ui::UILabel* AddLabel(engine::Node& parent, const std::string& name,
                                         const std::string& text, const Rect& box, int depth, int fontSize);
    // A sprite with a collider, a button and its caption.
    static UIButton* AddButton(engine::Node& parent, const std::string& name, const std::string& spriteName,
                               const std::string& caption, const Rect& box, int depth);
    // The label shows the text of that translation id in the game's language; its own text stays until the
    // tables are loaded.
    static engine::ui::UILabel* Translate(engine::ui::UILabel* label, uint32_t textId);
    // The same for a button's caption.
    static UIButton* TranslateCaption(UIButton* button, uint32_t textId);
    // A button that closes or confirms the popup through a KXPopupEvHandler.
    static UIButton* AddPopupButton(engine::Node& parent, KXPopupObject& popup, const std::string& handler,
                                    const std::string& name, const std::string& spriteName,
                                    const std::string& caption, const Rect& box, int depth);
    // The popup root's panel and its fade-in, played by the popup as its open tween.
    static void SetUpRoot(engine::Node& root, KXPopupObject& popup, int panelDepth);
};

}  // namespace kx
