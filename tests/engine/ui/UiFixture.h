/*
 * Gives UI tests a small scene to build on and a way to log the events that reach its nodes. A
 * test adds panels and sprites under the root, attaches an EventRecorder where it wants to listen,
 * turns world points into touch positions with Screen and lets time pass with Step. Recorders
 * given the same log write into one list, which shows the order of events across nodes.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine::ui::testing {

// A 720 x 1280 screen with a UI root and camera at the origin, so one UI unit is one pixel and the
// screen point (360 + x, 640 - y) is the world point (x, y). Frames last a quarter second.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the first node is created. A derived fixture calls this SetUp before
        // its own work, since the helpers below need root.
        Application::Reset();
        root = Node::Create("UI Root");
        root->AddComponent<UIRoot>();
        camera = root->CreateChild("Camera")->AddComponent<UICamera>();
    }
    void Step(int frames = 1) { backend.Step(frames); }

    // World y points up and screen y down, so (100, 50) becomes (460, 590).
    static Vec2 Screen(float x, float y) { return {360 + x, 640 - y}; }

    // A null parent puts the panel directly under the root.
    UIPanel* AddPanel(const std::string& name, int depth, Node* parent = nullptr) {
        Node* node = (parent ? parent : root)->CreateChild(name);
        auto* panel = node->AddComponent<UIPanel>();
        panel->SetDepth(depth);
        return panel;
    }
    // The name serves both the node and the sprite image, and the sprite is square.
    UISprite* AddSprite(Node& parent, const std::string& name, int depth, Vec3 position, int size = 100) {
        Node* node = parent.CreateChild(name);
        node->GetTransform().SetLocalPosition(position);
        auto* sprite = node->AddComponent<UISprite>();
        sprite->spriteName = name;
        sprite->SetDepth(depth);
        sprite->SetDimensions(size, size);
        return sprite;
    }

    // Declared before the backend, which is constructed from it.
    Engine engine;
    HeadlessBackend backend{engine, 0.25};
    Node* root = nullptr;
    UICamera* camera = nullptr;
};

// Writes "<node>.<event>" for every UI event its node receives.
class EventRecorder : public Cloneable<EventRecorder>, public UIEventHandler {
public:
    // The log is borrowed and must outlive the recorder.
    explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}

    void OnPress(bool pressed) override { Note(pressed ? "Press" : "Release"); }
    void OnClick() override { Note("Click"); }
    void OnHover(bool over) override { Note(over ? "HoverOver" : "HoverOut"); }
    void OnSelect(bool selected) override { Note(selected ? "Select" : "Deselect"); }
    void OnDragStart() override { Note("DragStart"); }
    // The receiving node comes first and the dragged one in brackets, as in "Slot.DragOver(Item)".
    void OnDragOver(Node* dragged) override { Note("DragOver(" + dragged->GetName() + ")"); }
    void OnDragOut(Node* dragged) override { Note("DragOut(" + dragged->GetName() + ")"); }
    void OnDragEnd() override { Note("DragEnd"); }
    void OnDrop(Node* dragged) override { Note("Drop(" + dragged->GetName() + ")"); }

private:
    void Note(const std::string& event) { log_->push_back(GetNode().GetName() + "." + event); }
    std::vector<std::string>* log_;
};

}  // namespace engine::ui::testing
