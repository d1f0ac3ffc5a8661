/*
 * Checks how nodes combine their transforms with those of their parents, and that kept world
 * values are renewed when something above them changes. Three tests run a table of steps over one
 * tree that is never rebuilt, so each expected value rests on the steps before it and the order of
 * rows matters. The rest cover path lookup, refused cycles and active flags.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "EngineFixture.h"
#include "engine/Log.h"

namespace engine::testing {
namespace {

class TransformTest : public EngineFixture {};

// Allows a small error, because turning by 90 degrees in floats does not give exact zeros and
// ones.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPositionFollowsParentsAndSurvivesReparenting) {
    Node* parent = Node::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    Node* child = parent->CreateChild("child");
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and then moved by the
    // parent's (10, 0, 0).
    ExpectNear(child->GetTransform().GetPosition(), {10, 2, 0});

    Node* other = Node::Create("other");
    // With true the world position is kept and the local one is worked out again. The new parent
    // is still at the origin, so the local position becomes (10, 2, 0).
    ASSERT_TRUE(child->SetParent(other, true));
    ExpectNear(child->GetTransform().GetPosition(), {10, 2, 0});
    ASSERT_TRUE(child->SetParent(parent, false));
    // With false the local numbers are carried over unchanged, and the world position is what
    // moves.
    ExpectNear(child->GetTransform().GetLocalPosition(), {10, 2, 0});
}

// The world matrix is kept between calls; every change above a node must still reach it.
TEST_F(TransformTest, AKeptWorldPositionFollowsEveryChangeAboveIt) {
    Node* top = Node::Create("top");
    Node* middle = top->CreateChild("middle");
    Node* leaf = middle->CreateChild("leaf");
    leaf->GetTransform().SetLocalPosition({1, 0, 0});
    Node* other = Node::Create("other");
    other->GetTransform().SetLocalPosition({0, 100, 0});
    const struct {
        const char* change;
        // A plain function pointer takes only lambdas without captures, so the nodes are handed in
        // as arguments.
        void (*apply)(Node* top, Node* middle, Node* leaf, Node* other);
        // World position of the leaf after this step and the ones before it.
        Vec3 expected;
    } steps[] = {
        {"nothing", [](Node*, Node*, Node*, Node*) {}, {1, 0, 0}},
        {"top moves",
         [](Node* t, Node*, Node*, Node*) {
             t->GetTransform().SetLocalPosition({10, 0, 0});
         },
         {11, 0, 0}},
        {"middle scales",
         [](Node*, Node* m, Node*, Node*) {
             // The leaf's offset of 1 becomes 3, added to the top's 10.
             m->GetTransform().SetLocalScale({3, 3, 3});
         },
         {13, 0, 0}},
        {"top turns",
         [](Node* t, Node*, Node*, Node*) {
             // The offset of 3 swings from the x axis to the y axis, while the top itself stays at
             // x 10.
             t->GetTransform().SetLocalEulerAngles({0, 0, 90});
         },
         {10, 3, 0}},
        {"middle placed in the world",
         [](Node*, Node* m, Node*, Node*) {
             // Under the turned top at (10, 0, 0), the world origin is local (0, 10, 0). The next
             // two rows keep that local position: 100 + 10 gives y 110 under the other parent, and
             // y is 10 as a root.
             m->GetTransform().SetPosition({0, 0, 0});
         },
         {0, 3, 0}},
        {"middle under another parent",
         [](Node*, Node* m, Node*, Node* o) { m->SetParent(o, false); },
         {3, 110, 0}},
        {"middle a root", [](Node*, Node* m, Node*, Node*) { m->SetParent(nullptr, false); }, {3, 10, 0}},
        {"leaf moves",
         [](Node*, Node*, Node* l, Node*) {
             // The middle node still has scale 3, so a local x of 2 reaches 6.
             l->GetTransform().SetLocalPosition({2, 0, 0});
         },
         {6, 10, 0}},
    };
    for (const auto& step : steps) {
        // Ask first, so that every step starts from a kept matrix.
        leaf->GetTransform().GetWorldMatrix();
        step.apply(top, middle, leaf, other);
        SCOPED_TRACE(step.change);
        ExpectNear(leaf->GetTransform().GetPosition(), step.expected);
        // Asks for the same point by way of the matrix, so a position and a matrix that disagree
        // are caught.
        ExpectNear(leaf->GetTransform().GetWorldMatrix().TransformPoint({0, 0, 0}), step.expected);
    }
}

// The world rotation is kept with the matrix; a turn anywhere above must still reach it.
TEST_F(TransformTest, AKeptWorldRotationFollowsEveryTurnAboveIt) {
    Node* top = Node::Create("top");
    Node* middle = top->CreateChild("middle");
    Node* leaf = middle->CreateChild("leaf");
    Node* other = Node::Create("other");
    other->GetTransform().SetLocalEulerAngles({0, 0, 180});
    const struct {
        const char* change;
        void (*apply)(Node* top, Node* middle, Node* leaf, Node* other);
        // The x axis as turned by the leaf's world rotation. The turns are all about z, so the
        // angles simply add up: 90 from the top and 90 from the middle point it to (-1, 0, 0).
        Vec3 expectedRight;
    } steps[] = {
        {"nothing", [](Node*, Node*, Node*, Node*) {}, {1, 0, 0}},
        {"top turns",
         [](Node* t, Node*, Node*, Node*) {
             t->GetTransform().SetLocalEulerAngles({0, 0, 90});
         },
         {0, 1, 0}},
        {"middle turns",
         [](Node*, Node* m, Node*, Node*) {
             m->GetTransform().SetLocalEulerAngles({0, 0, 90});
         },
         {-1, 0, 0}},
        {"middle turned in the world",
         [](Node*, Node* m, Node*, Node*) {
             // The top is turned by 90, so a world angle of -90 means a local one of -180. Under
             // the other parent's 180 that adds up to 0, and as a root it is -180 again.
             m->GetTransform().SetRotation(Quat::FromEuler({0, 0, -90}));
         },
         {0, -1, 0}},
        {"middle under another parent",
         [](Node*, Node* m, Node*, Node* o) { m->SetParent(o, false); },
         {1, 0, 0}},
        {"middle a root", [](Node*, Node* m, Node*, Node*) { m->SetParent(nullptr, false); }, {-1, 0, 0}},
        {"leaf turns",
         [](Node*, Node*, Node* l, Node*) {
             // Adds 90 to the middle's -180, leaving -90.
             l->GetTransform().SetLocalEulerAngles({0, 0, 90});
         },
         {0, -1, 0}},
    };
    for (const auto& step : steps) {
        // Ask first, so that every step starts from a kept rotation.
        leaf->GetTransform().GetRotation();
        step.apply(top, middle, leaf, other);
        SCOPED_TRACE(step.change);
        ExpectNear(leaf->GetTransform().GetRotation().Rotate({1, 0, 0}), step.expectedRight);
    }
}

// Writing the value a node already has keeps the world figures of its subtree; any other bit pattern,
// even a zero of the other sign, works them out again.
TEST_F(TransformTest, OnlyAChangedValueWorksTheWorldOutAgain) {
    Node* top = Node::Create("top");
    top->GetTransform().SetLocalPosition({5, 0, 0});
    top->GetTransform().SetLocalEulerAngles({0, 0, 30});
    Node* leaf = top->CreateChild("leaf");
    leaf->GetTransform().SetLocalPosition({1, 2, 0});
    const struct {
        const char* write;
        void (*apply)(Node* top, Node* leaf);
        // Whether the leaf's world stamp must differ after the write.
        bool changes;
    } steps[] = {
        {"same position",
         [](Node* t, Node*) {
             t->GetTransform().SetLocalPosition({5, 0, 0});
         },
         false},
        {"same rotation",
         [](Node* t, Node*) { t->GetTransform().SetLocalRotation(t->GetTransform().GetLocalRotation()); },
         false},
        {"same scale",
         [](Node* t, Node*) {
             // No scale has been set so far, so this row also relies on a new node starting at
             // scale 1.
             t->GetTransform().SetLocalScale({1, 1, 1});
         },
         false},
        {"negative zero",
         [](Node* t, Node*) {
             // An ordinary float comparison calls -0.0f and 0.0f equal; this row passes only where
             // the bits are compared.
             t->GetTransform().SetLocalPosition({5, -0.0f, 0});
         },
         true},
        {"other position",
         [](Node* t, Node*) {
             t->GetTransform().SetLocalPosition({6, 0, 0});
         },
         true},
        {"other scale",
         [](Node* t, Node*) {
             t->GetTransform().SetLocalScale({2, 2, 2});
         },
         true},
        {"own turn",
         [](Node*, Node* l) {
             // A change to the leaf itself has to renew its world values just as one above it
             // does.
             l->GetTransform().SetLocalEulerAngles({0, 0, 45});
         },
         true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.write);
        const std::uint64_t before = leaf->GetTransform().GetWorldStamp();
        // Held as a copy, so that the earlier figures are still there to compare after the write.
        const Mat4 matrix = leaf->GetTransform().GetWorldMatrix();
        step.apply(top, leaf);
        const std::uint64_t after = leaf->GetTransform().GetWorldStamp();
        // Only a difference is asked for, since the stamp's size and step carry no meaning here.
        EXPECT_EQ(after != before, step.changes);
        if (!step.changes) {
            // Compared exactly, not within a tolerance: kept figures must be the very same ones.
            EXPECT_EQ(leaf->GetTransform().GetWorldMatrix().m, matrix.m);
        }
    }
}

TEST_F(TransformTest, FindsByPathAndRefusesCycles) {
    Node* a = Node::Create("a");
    // CreateChild returns the new child, so the chained calls build a path of three nodes and hand
    // back the lowest.
    Node* c = a->CreateChild("b")->CreateChild("c");
    EXPECT_EQ(a->GetTransform().Find("b/c"), c);
    EXPECT_EQ(a->Find("b/missing"), nullptr);
    EXPECT_EQ(a->Find(""), nullptr);
    Log::SetSink([](LogLevel, std::string_view) {});
    // The node c lies below a, so accepting it as a parent would close a loop. The refusal leaves
    // a as a root.
    EXPECT_FALSE(a->SetParent(c));
    Log::SetSink({});
    EXPECT_EQ(a->GetParent(), nullptr);
}

TEST_F(TransformTest, DeactivatingAParentDeactivatesTheSubtreeButKeepsOwnFlags) {
    Node* a = Node::Create("a");
    Node* b = a->CreateChild("b");
    a->SetActive(false);
    // A node's own flag is separate from the state it gets from above, so b comes back by itself
    // once it leaves the inactive parent.
    EXPECT_TRUE(b->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveInHierarchy());
    b->SetParent(nullptr);
    EXPECT_TRUE(b->IsActiveInHierarchy());
}

}  // namespace
}  // namespace engine::testing
