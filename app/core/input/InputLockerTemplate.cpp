#include "app/core/input/InputLockerTemplate.h"

#include <string>

#include "app/core/input/KXInputLocker.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace kx {
namespace {

// Larger than any screen the UI root fits to, so the overlays cover it whole.
constexpr int kFullScreen = 4096;

// A widget of that size whose collider takes its box and so swallows every touch on it.
engine::Node* BlockingChild(engine::Node& parent, std::string name, int width, int height, int depth) {
    engine::Node* node = parent.CreateChild(std::move(name));
    auto* sprite = node->AddComponent<engine::ui::UISprite>();
    sprite->SetDimensions(width, height);
    sprite->SetDepth(depth);
    node->AddComponent<engine::ui::BoxCollider>();
    return node;
}

}  // namespace

void InputLockerTemplate::Register() {
    engine::TemplateRegistry::Register(KXInputLocker::TemplatePath, &InputLockerTemplate::Build);
}

void InputLockerTemplate::Build(engine::Node& root) {
    auto* camera = root.AddComponent<engine::ui::UICamera>();
    root.AddComponent<engine::ui::UIPanel>();
    auto* locker = root.AddComponent<KXInputLocker>();
    locker->m_Camera = camera;
    // Touches go to the first camera, which weighs every collider by panel sorting order: while nothing
    // is locked the locker's always-shown background must sort below every screen, while locked above.
    locker->m_CameraMinDepth = -100;
    locker->m_CameraMaxDepth = 100;

    locker->m_BGGroup = BlockingChild(root, "BG", kFullScreen, kFullScreen, 0);
    locker->m_DirectLockerUIRoot = BlockingChild(root, "DirectLocker", kFullScreen, kFullScreen, 1);
    engine::Node* net = BlockingChild(root, "NetLocker", kFullScreen, kFullScreen, 1);
    locker->m_NetLockerUIRoot = net;

    engine::Node* cancelGroup = net->CreateChild("CancelInput");
    locker->m_CancelInputGroup = cancelGroup;
    engine::Node* cancelButton = BlockingChild(*cancelGroup, "CancelButton", 160, 64, 2);
    cancelButton->AddComponent<engine::ui::UIEventListener>();

    locker->m_AdsBGGroup = BlockingChild(root, "AdsBG", kFullScreen, kFullScreen, 3);
}

}  // namespace kx
