/*
 * Checks how one shared instance is made, borrowed, attached and destroyed, first for a plain
 * struct and then for a component that lives on an engine node. For the plain type, Create makes
 * an object that the helper owns, while SetInstance lends it one that the caller keeps. For the
 * component type, the instance brings its node along, so making or destroying one does the same to
 * the other. The instance outlives a single test, so both fixtures destroy it at the end.
 */
#include "foundation/singleton/SingletonHelper.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"

namespace kx {
namespace {

struct Service {
    int value = 0;
};

class SingletonHelperPlainTest : public ::testing::Test {
protected:
    // Also runs when a test has left no instance, so Destroy has to accept that.
    void TearDown() override { SingletonHelper<Service>::Destroy(); }
};

TEST_F(SingletonHelperPlainTest, NothingIsMadeOnRead) {
    EXPECT_EQ(SingletonHelper<Service>::Instance(), nullptr);
}

TEST_F(SingletonHelperPlainTest, CreateOnlyOnceThenFreshAfterDestroy) {
    SingletonHelper<Service>::Create();
    Service* first = SingletonHelper<Service>::Instance();
    ASSERT_NE(first, nullptr);
    // Marks the first object: after Destroy and a new Create the value is 0 again, which shows a
    // new object and not the old one handed back.
    first->value = 5;
    SingletonHelper<Service>::Create();
    EXPECT_EQ(SingletonHelper<Service>::Instance(), first);
    SingletonHelper<Service>::Destroy();
    EXPECT_EQ(SingletonHelper<Service>::Instance(), nullptr);
    SingletonHelper<Service>::Create();
    EXPECT_EQ(SingletonHelper<Service>::Instance()->value, 0);
}

TEST_F(SingletonHelperPlainTest, SetInstanceNeitherMakesNorFrees) {
    Service outside;
    SingletonHelper<Service>::SetInstance(&outside);
    // An instance is already set, so Create leaves the borrowed one in place.
    SingletonHelper<Service>::Create();
    EXPECT_EQ(SingletonHelper<Service>::Instance(), &outside);
    // The object sits on the stack, so Destroy may drop the pointer but must not free it. The
    // write below relies on that.
    SingletonHelper<Service>::Destroy();
    EXPECT_EQ(SingletonHelper<Service>::Instance(), nullptr);
    outside.value = 1;  // still alive
    SingletonHelper<Service>::SetInstance(&outside);
    SingletonHelper<Service>::ClearInstance();
    EXPECT_EQ(SingletonHelper<Service>::Instance(), nullptr);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

class SoundService : public engine::Cloneable<SoundService> {};

class SingletonHelperComponentTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::Reset(); }
    void TearDown() override { SingletonHelper<SoundService>::Destroy(); }

    engine::Engine engine;
    // Takes the engine by reference to drive its frames, so it is declared after it.
    engine::HeadlessBackend backend{engine, 0.25};
};

TEST_F(SingletonHelperComponentTest, CreateComponentTwiceKeepsTheFirst) {
    // The flag asks for a node that survives scene loads, as the last check confirms.
    SingletonHelper<SoundService>::CreateComponent("Platform", true);
    SoundService* first = SingletonHelper<SoundService>::Instance();
    ASSERT_NE(first, nullptr);
    SingletonHelper<SoundService>::CreateComponent("Platform", true);
    EXPECT_EQ(SingletonHelper<SoundService>::Instance(), first);
    EXPECT_EQ(first->GetNode().GetName(), "Platform");
    EXPECT_TRUE(first->GetNode().SurvivesSceneLoad());
}

// With an instance present, the name argument decides what happens to the node passed in. With a
// name, the node is left as it was, neither renamed nor given a component. Without one, it is
// thrown away.
TEST_F(SingletonHelperComponentTest, AttachWhilePresentLeavesOrDisposesTheNode) {
    SingletonHelper<SoundService>::CreateComponent("SoundManager", true);
    engine::Node* spare = engine::Node::Create("spare");
    SingletonHelper<SoundService>::AttachInstance(spare, "SoundManager");
    EXPECT_EQ(spare->GetName(), "spare");
    EXPECT_EQ(spare->GetComponent<SoundService>(), nullptr);
    engine::Ref<engine::Node> handle = spare->GetRef();
    SingletonHelper<SoundService>::AttachInstance(spare);
    // Disposal waits for the frame: the handle still holds here and goes empty after the step.
    EXPECT_TRUE(handle);
    backend.Step(1);
    EXPECT_FALSE(handle);
}

// A component already on the node becomes the instance, so no second one is added. Without a name
// argument the node takes the type's name, with no namespace in front.
TEST_F(SingletonHelperComponentTest, AttachUsesAnExistingComponentAndTheTypeName) {
    engine::Node* node = engine::Node::Create("template copy");
    SoundService* existing = node->AddComponent<SoundService>();
    SingletonHelper<SoundService>::AttachInstance(node);
    EXPECT_EQ(SingletonHelper<SoundService>::Instance(), existing);
    EXPECT_EQ(node->GetComponents<SoundService>().size(), 1u);
    EXPECT_EQ(node->GetName(), "SoundService");
}

TEST_F(SingletonHelperComponentTest, DestroyRemovesTheNodeAtOnce) {
    SingletonHelper<SoundService>::CreateComponent("SoundManager", true);
    engine::Ref<engine::Node> node = SingletonHelper<SoundService>::Instance()->GetNode().GetRef();
    SingletonHelper<SoundService>::Destroy();
    EXPECT_EQ(SingletonHelper<SoundService>::Instance(), nullptr);
    // No frame has run since Destroy, so the node is gone at once, unlike the spare node in the
    // attach test.
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace kx
