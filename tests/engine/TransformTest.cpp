#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Log.h"

namespace engine::testing {
namespace {

class TransformTest : public EngineFixture {};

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
    ExpectNear(child->GetTransform().GetPosition(), {10, 2, 0});

    Node* other = Node::Create("other");
    ASSERT_TRUE(child->SetParent(other, true));
    ExpectNear(child->GetTransform().GetPosition(), {10, 2, 0});
    ASSERT_TRUE(child->SetParent(parent, false));
    ExpectNear(child->GetTransform().GetLocalPosition(), {10, 2, 0});
}

TEST_F(TransformTest, FindsByPathAndRefusesCycles) {
    Node* a = Node::Create("a");
    Node* c = a->CreateChild("b")->CreateChild("c");
    EXPECT_EQ(a->GetTransform().Find("b/c"), c);
    EXPECT_EQ(a->Find("b/missing"), nullptr);
    EXPECT_EQ(a->Find(""), nullptr);
    Log::SetSink([](LogLevel, std::string_view) {});
    EXPECT_FALSE(a->SetParent(c));
    Log::SetSink({});
    EXPECT_EQ(a->GetParent(), nullptr);
}

TEST_F(TransformTest, DeactivatingAParentDeactivatesTheSubtreeButKeepsOwnFlags) {
    Node* a = Node::Create("a");
    Node* b = a->CreateChild("b");
    a->SetActive(false);
    EXPECT_TRUE(b->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveInHierarchy());
    b->SetParent(nullptr);
    EXPECT_TRUE(b->IsActiveInHierarchy());
}

}  // namespace
}  // namespace engine::testing
