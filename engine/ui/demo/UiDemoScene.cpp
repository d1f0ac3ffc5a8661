/*
 * Builds a sample screen as a node tree: a root holding a camera node and three panel nodes, with
 * the widgets beneath the panels. The helpers create a child node, place it and set up its widget,
 * and the builder then adjusts what they return. Boxes are given in the parent node's space.
 * Depths order widgets inside their panel, while panels have depths of their own. A click handler
 * and a scale tween bring change once the scene runs.
 */
#include "engine/ui/demo/UiDemoScene.h"

#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine::ui {

namespace {

template <class W>
W* AddWidget(Node& parent, const std::string& name, const Rect& box, int depth) {
    Node* node = parent.CreateChild(name);
    const Vec2 centre = box.Center();
    // The default pivot is the centre, so the node goes to the middle of the box: the badge box
    // 120, -20 to 280, 140 gives position 200, 60 and size 160 x 160.
    node->GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    W* widget = node->AddComponent<W>();
    widget->SetDimensions(static_cast<int>(box.Width()), static_cast<int>(box.Height()));
    widget->SetDepth(depth);
    return widget;
}

UISprite* AddSprite(Node& parent, const std::string& spriteName, const Rect& box, int depth) {
    UISprite* sprite =
        AddWidget<UISprite>(parent, spriteName.empty() ? "Background" : spriteName, box, depth);
    sprite->spriteName = spriteName;
    return sprite;
}

UILabel* AddLabel(Node& parent, const std::string& name, const std::string& text, const Rect& box, int depth,
                  int size) {
    UILabel* label = AddWidget<UILabel>(parent, name, box, depth);
    label->SetFontSize(size);
    label->SetText(text);
    return label;
}

}  // namespace

void BuildUiDemoScene() {
    Node* root = Node::Create("UI Root");
    root->AddComponent<UIRoot>();
    root->CreateChild("Camera")->AddComponent<UICamera>();

    Node& back = root->CreateChild("Background Panel")->AddComponent<UIPanel>()->GetNode();
    AddSprite(back, "", Rect::FromCenter(0, 0, 720, 1280), 0)->SetColor(UiDemoLayout::kBackgroundTint);

    Node& main = root->CreateChild("Main Panel")->AddComponent<UIPanel>()->GetNode();
    main.GetComponent<UIPanel>()->SetDepth(1);
    UILabel* title = AddLabel(main, "Title", "UI demo", UiDemoLayout::kTitle, 5, 56);
    title->applyGradient = true;
    title->gradientTop = {1, 0.95f, 0.5f, 1};
    title->gradientBottom = {1, 0.6f, 0.1f, 1};
    title->effectStyle = UILabel::Effect::Outline;
    title->effectDistance = {2, 2};

    UILabel* status = AddLabel(main, "Status", "Tap the button", Rect::FromCenter(0, -320, 600, 60), 5, 36);

    UISprite* button = AddSprite(main, "btn_play", UiDemoLayout::kButton, 2);
    button->GetNode().AddComponent<BoxCollider>();
    auto* trigger = button->GetNode().AddComponent<UIEventTrigger>();
    // The handler keeps a Ref and asks it for the label on each click, doing nothing when it
    // yields none.
    Ref<UILabel> statusRef(status);
    EventDelegate::Add(trigger->onClick, "ShowClicked", [statusRef] {
        if (UILabel* label = statusRef.Get()) {
            label->SetText("Clicked");
        }
    });
    // A child of the button's node, so its box is relative to the button and moves with it.
    AddLabel(button->GetNode(), "Label", "Play", Rect::FromCenter(0, 0, 200, 60), 3, 44)->effectStyle =
        UILabel::Effect::Shadow;

    AddSprite(main, "bar_back", UiDemoLayout::kBar, 1);
    // Takes the same box as the back, one depth higher; the bar below uses it as its foreground.
    UISprite* fill = AddSprite(main, "bar_fill", UiDemoLayout::kBar, 2);
    fill->type = UISprite::Type::Filled;
    auto* bar = main.CreateChild("Progress")->AddComponent<UIProgressBar>();
    bar->foregroundWidget = fill;
    bar->SetValue(UiDemoLayout::kBarValue);

    UISprite* star = AddSprite(main, "star", Rect::FromCenter(-250, 250, 100, 100), 2);
    // Begin restarts the tween with style Once, so the style has to be set afterwards or it would
    // be lost. Each way between the starting scale and 1.3 takes one second.
    TweenScale* pulse = TweenScale::Begin(star->GetNode(), 1, {1.3f, 1.3f, 1});
    pulse->style = UITweener::Style::PingPong;
    pulse->method = UITweener::Method::EaseInOut;

    Node& popup = root->CreateChild("Badge Panel")->AddComponent<UIPanel>()->GetNode();
    // The badge overlaps the button from x 120 to 150. Widget depth counts only inside a panel, so
    // the panel depths, 10 against 1, decide which is on top.
    popup.GetComponent<UIPanel>()->SetDepth(10);
    AddSprite(popup, "popup_badge", UiDemoLayout::kBadge, 0);
}

}  // namespace engine::ui
