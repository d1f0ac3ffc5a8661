/*
 * Creates the sprites, labels and buttons from which the popup templates are put together. Each of
 * them goes through AddWidget, which turns a rectangle into a child node with a position, size and
 * depth; a button is a sprite with a collider, a click component and, if asked for, a caption
 * label. The calls return what they made or were given, so they can be nested.
 */
#include "popups/core/templates/PopupWidgets.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIPanel.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/templates/PopupLayout.h"
#include "uikit/text/TranslatedLabel.h"

namespace kx {
namespace {

constexpr float kOpenFadeSeconds = 0.2f;
// The gap between wrapped lines, a fifth of the font size.
constexpr int kLineGapPerFontSize = 5;

// The rectangle is in the parent's units: kLeftButton {-260, -230, -20, -140} puts the node at
// (-140, -185) with a size of 240 by 90. The casts drop any fraction of a unit.
template <class W>
W* AddWidget(engine::Node& parent, const std::string& name, const engine::ui::Rect& box, int depth) {
    engine::Node* node = parent.CreateChild(name);
    const engine::ui::Vec2 centre = box.Center();
    node->GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    W* widget = node->AddComponent<W>();
    widget->SetDimensions(static_cast<int>(box.Width()), static_cast<int>(box.Height()));
    widget->SetDepth(depth);
    return widget;
}

}  // namespace

engine::ui::UISprite* PopupWidgets::AddDim(engine::Node& parent) {
    // A cover of 4096 gives a square from -2048 to 2048, far beyond the 720 by 1280 design screen,
    // so wider or taller screens are dimmed to the edge too.
    const float half = PopupLayout::kScreenCover * 0.5f;
    engine::ui::UISprite* dim = AddSprite(parent, "Dim", "popup_dim", {-half, -half, half, half}, 0);
    dim->SetColor(PopupLayout::kDimColor);
    // The collider makes the dim a click target, so a tap beside the window lands on it and not on
    // what lies beneath.
    dim->GetNode().AddComponent<engine::ui::BoxCollider>();
    return dim;
}

engine::ui::UISprite* PopupWidgets::AddSprite(engine::Node& parent, const std::string& name,
                                              const std::string& spriteName, const Rect& box, int depth) {
    auto* sprite = AddWidget<engine::ui::UISprite>(parent, name, box, depth);
    sprite->spriteName = spriteName;
    return sprite;
}

engine::ui::UILabel* PopupWidgets::AddLabel(engine::Node& parent, const std::string& name,
                                            const std::string& text, const Rect& box, int depth,
                                            int fontSize) {
    auto* label = AddWidget<engine::ui::UILabel>(parent, name, box, depth);
    label->SetFontSize(fontSize);
    // Text too long for its box is shrunk, which makes fontSize an upper limit.
    label->SetOverflow(engine::ui::UILabel::Overflow::ShrinkContent);
    // A printed line is taller than its font size: without the gap a wrapped line's descenders touch
    // the next line's capitals.
    label->SetSpacingY(fontSize / kLineGapPerFontSize);
    // Readable over the placeholder pictures' glyphs.
    label->effectStyle = engine::ui::UILabel::Effect::Outline;
    label->SetText(text);
    return label;
}

UIButton* PopupWidgets::AddButton(engine::Node& parent, const std::string& name,
                                  const std::string& spriteName, const std::string& caption, const Rect& box,
                                  int depth) {
    engine::ui::UISprite* sprite = AddSprite(parent, name, spriteName, box, depth);
    engine::Node& node = sprite->GetNode();
    node.AddComponent<engine::ui::BoxCollider>();
    auto* button = node.AddComponent<UIButton>();
    if (!caption.empty()) {
        // A margin of 8 units on each side: a 240 by 90 button leaves 224 by 74 for the caption,
        // one depth above the sprite.
        const Rect local = Rect::FromCenter(0, 0, box.Width() - 16, box.Height() - 16);
        AddLabel(node, "Caption", caption, local, depth + 1, 34);
    }
    return button;
}

engine::ui::UILabel* PopupWidgets::Translate(engine::ui::UILabel* label, uint32_t textId) {
    label->GetNode().AddComponent<TranslatedLabel>()->m_TextId = textId;
    return label;
}

UIButton* PopupWidgets::TranslateCaption(UIButton* button, uint32_t textId) {
    // Relies on the child name that AddButton uses. A button made with an empty caption has no
    // such child and comes back unchanged.
    if (engine::Node* caption = button->GetNode().Find("Caption")) {
        Translate(caption->GetComponent<engine::ui::UILabel>(), textId);
    }
    return button;
}

UIButton* PopupWidgets::AddPopupButton(engine::Node& parent, KXPopupObject& popup, const std::string& handler,
                                       const std::string& name, const std::string& spriteName,
                                       const std::string& caption, const Rect& box, int depth) {
    UIButton* button = AddButton(parent, name, spriteName, caption, box, depth);
    auto* events = button->GetNode().AddComponent<KXPopupEvHandler>();
    // A plain pointer without ownership; the templates pass the popup on the root above this
    // button.
    events->m_PopupObject = &popup;
    events->m_ClickHandler = handler;
    return button;
}

void PopupWidgets::SetUpRoot(engine::Node& root, KXPopupObject& popup, int panelDepth) {
    root.AddComponent<engine::ui::UIPanel>()->SetDepth(panelDepth);
    auto* fade = root.AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = kOpenFadeSeconds;
    // Switched off so that building the popup does not start the fade; the popup finds the tween's
    // node through m_TweenTargetObject.
    fade->SetEnabled(false);
    popup.m_TweenTargetObject = &root;
}

}  // namespace kx
