/*
 * Checks the helpers for nodes, components and transforms on a small engine without a display.
 * Each test builds a short node tree, calls a helper and reads the tree back. Many helpers accept
 * null and then do nothing or return an empty result. Destruction is deferred, so tests about it
 * step one frame before they look for the effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "foundation/nodes/ComponentUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {
namespace {

// Two empty components that differ in nothing but their type, so a lookup can succeed only by
// type.
class Marker : public engine::Cloneable<Marker> {};
class Other : public engine::Cloneable<Other> {};

class NodeHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::Reset(); }
    // Runs one whole frame, at the end of which nodes marked for destruction really go.
    void Step() { backend.Step(1); }

    // The engine is declared before the backend that refers to it, so it is built first and
    // destroyed last.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.25};
};

// Counts how often the node's own flag is switched.
class ActivityCounter : public engine::Cloneable<ActivityCounter> {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

TEST_F(NodeHelpersTest, SetActiveSwitchesOnlyOnAChange) {
    engine::Node* node = engine::Node::Create("n");
    auto* counter = node->AddComponent<ActivityCounter>();
    // Taken after the component is added, because adding it to an active node may already have
    // counted as an enable.
    const int enablesBefore = counter->enables;
    NodeUtil::SetActive(*node, true);
    EXPECT_EQ(counter->enables, enablesBefore);
    NodeUtil::SetActive(*node, false);
    // The node is already off, so this second call must not reach OnDisable again.
    NodeUtil::SetActive(*node, false);
    EXPECT_EQ(counter->disables, 1);
    EXPECT_FALSE(node->IsActiveSelf());
}

TEST_F(NodeHelpersTest, NoneInputsAreIgnored) {
    engine::Node* child = engine::Node::Create("child");
    // Either side may be missing; the child then keeps its place, here without a parent.
    TransformUtil::AttachChild(nullptr, &child->GetTransform());
    TransformUtil::AttachChild(&child->GetTransform(), nullptr);
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(NodeUtil::Instantiate(nullptr), nullptr);
    NodeUtil::Destroy(nullptr);
    NodeUtil::DeactivateAndDestroy(nullptr);
    TransformUtil::ResetLocal(nullptr);
    EXPECT_EQ(ComponentUtil::Get<Marker>(nullptr), nullptr);
    EXPECT_EQ(ComponentUtil::GetOrAdd<Marker>(nullptr), nullptr);
    EXPECT_TRUE(ComponentUtil::FindAllInChildren<Marker>(nullptr).empty());
}

TEST_F(NodeHelpersTest, AttachChildResetsPlacementAndCopiesTheLayer) {
    engine::Node* parent = engine::Node::Create("parent");
    parent->SetLayer(5);
    parent->GetTransform().SetLocalPosition({3, 4, 5});
    engine::Node* child = engine::Node::Create("child");
    // The layer is checked on the grandchild, which shows that the copy goes through the whole
    // subtree and not just the attached node.
    engine::Node* grandchild = child->CreateChild("grandchild");
    child->GetTransform().SetLocalPosition({1, 1, 1});
    child->GetTransform().SetLocalScale({2, 2, 2});
    TransformUtil::AttachChildWithLayer(&parent->GetTransform(), &child->GetTransform());
    EXPECT_EQ(child->GetParent(), parent);
    EXPECT_EQ(child->GetTransform().GetLocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(child->GetTransform().GetLocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(grandchild->GetLayer(), 5);
}

TEST_F(NodeHelpersTest, DestroyChildrenTakesEffectAtTheEndOfTheFrame) {
    engine::Node* parent = engine::Node::Create("parent");
    for (int i = 0; i < 3; ++i) {
        parent->CreateChild("c");
    }
    TransformUtil::DestroyChildren(&parent->GetTransform());
    // The children are only marked so far. Code that counts or walks them in the same frame still
    // sees all three.
    EXPECT_EQ(parent->GetChildCount(), 3u);
    Step();
    EXPECT_EQ(parent->GetChildCount(), 0u);
}

TEST_F(NodeHelpersTest, SetWorldScaleUndoesTheParentScale) {
    engine::Node* parent = engine::Node::Create("parent");
    parent->GetTransform().SetLocalScale({0.5f, 1, 2});
    engine::Node* child = parent->CreateChild("child");
    TransformUtil::SetWorldScale(child->GetTransform(), 2.0f);
    // Each axis is the wanted world scale divided by the parent's: 2 / 0.5 = 4, 2 / 1 = 2 and 2 /
    // 2 = 1.
    EXPECT_EQ(child->GetTransform().GetLocalScale(), (engine::Vec3{4, 2, 1}));
}

TEST_F(NodeHelpersTest, GetOrAddAddsOnlyWhenAskedOrMissing) {
    engine::Node* node = engine::Node::Create("n");
    Marker* first = ComponentUtil::GetOrAdd<Marker>(node);
    EXPECT_EQ(ComponentUtil::GetOrAdd<Marker>(node), first);
    // The flag forces a new component even though one exists, so the node ends up with two.
    Marker* second = ComponentUtil::GetOrAdd<Marker>(node, true);
    EXPECT_NE(second, first);
    EXPECT_EQ(node->GetComponents<Marker>().size(), 2u);
}

TEST_F(NodeHelpersTest, CollectInChildrenIsDepthFirstAndAppends) {
    engine::Node* root = engine::Node::Create("root");
    root->AddComponent<Marker>();
    engine::Node* child = root->CreateChild("child");
    engine::Node* grandchild = child->CreateChild("grandchild");
    grandchild->AddComponent<Marker>();
    // Switched off on purpose: the call without a flag still finds this Marker, while the later
    // call with false leaves it out and returns just the one on root.
    grandchild->SetActive(false);
    // Belongs to no node. It stands for an entry from an earlier search, which must stay at the
    // front because results are appended.
    Marker earlier;
    std::vector<Marker*> list = {&earlier};
    ComponentUtil::CollectInChildren(root, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], &earlier);
    EXPECT_EQ(list[1], root->GetComponent<Marker>());
    EXPECT_EQ(list[2], grandchild->GetComponent<Marker>());

    std::vector<Marker*> own;
    ComponentUtil::CollectInChildren(root, false, own);
    EXPECT_EQ(own.size(), 1u);
}

TEST_F(NodeHelpersTest, ChildAndSubtreeLookups) {
    engine::Node* root = engine::Node::Create("root");
    engine::Node* a = root->CreateChild("a");
    engine::Node* b = a->CreateChild("b");
    b->AddComponent<Marker>();
    b->AddComponent<Marker>();
    root->AddComponent<Other>();
    // Root has a single child, so index 1 is out of range and gives null. The size_t type picks
    // the lookup by position, while the next line uses a path.
    EXPECT_EQ(ComponentUtil::GetInChild<Marker>(root, size_t{1}), nullptr);
    EXPECT_EQ(ComponentUtil::GetInChild<Marker>(root, "a/b"), b->GetComponent<Marker>());
    // Node b carries two Markers: the single lookup returns the first, and FindAllInChildren
    // further down returns both.
    EXPECT_EQ(ComponentUtil::FindInChildren<Marker>(root), b->GetComponent<Marker>());
    EXPECT_EQ(ComponentUtil::FindInParents<Other>(b), root->GetComponent<Other>());
    EXPECT_EQ(ComponentUtil::FindAllInChildren<Marker>(root).size(), 2u);
    EXPECT_EQ(TransformUtil::FindChildOfNode(&root->GetTransform(), b), &b->GetTransform());
}

TEST_F(NodeHelpersTest, InstantiateCopiesAndDeactivateAndDestroyIsImmediateOff) {
    engine::Node* original = engine::Node::Create("original");
    original->AddComponent<Marker>();
    engine::Node* copy = NodeUtil::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    // The handle is taken while the copy still exists. After the frame the plain pointer must not
    // be used, whereas the handle can be asked and turns empty.
    engine::Ref<engine::Node> handle = copy->GetRef();
    NodeUtil::DeactivateAndDestroy(copy);
    EXPECT_FALSE(copy->IsActiveSelf());
    Step();
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace kx
