/*
 * Pins down the order in which components receive their lifecycle calls, and when destroyed nodes
 * really go away. Small helper components act from inside a frame by spawning a node, destroying
 * one or waiting for the frame's end, while Recorder writes its calls to the fixture's log. Tests
 * advance the engine with Step and compare the whole log, so an extra call fails them as much as a
 * missing one.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Destroy.h"

namespace engine::testing {
namespace {

using Calls = std::vector<std::string>;

class LifecycleTest : public EngineFixture {};

// Records the end of every frame through a routine, so the full frame order shows in the log.
class FrameEnds : public Cloneable<FrameEnds> {
public:
    explicit FrameEnds(Calls* log) : log_(log) {}
    void Start() override { StartRoutine(Run()); }

private:
    // Loops for ever, adding one entry per frame; it ends only when the component goes away with
    // its node.
    Routine Run() {
        while (true) {
            co_await WaitEndOfFrame{};
            log_->push_back("EndOfFrame");
        }
    }
    Calls* log_;
};

TEST_F(LifecycleTest, FullOrderFromCreationToDestruction) {
    Node* node = Node::Create("n");
    node->AddComponent<Recorder>(&log, "r");
    node->AddComponent<FrameEnds>(&log);
    // Awake and OnEnable have already run inside AddComponent, before any frame; Start waits for
    // the first Step.
    EXPECT_EQ(log, (Calls{"r.Awake", "r.OnEnable"}));
    Step();
    Destroy(node);
    Step();
    // Destroy was called between the two steps, yet the node still gets its whole second frame and
    // goes after EndOfFrame.
    EXPECT_EQ(log, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "EndOfFrame",
                          "r.Update", "r.LateUpdate", "EndOfFrame", "r.OnDisable", "r.OnDestroy"}));
}

// Makes a node with a recorder in its Update, once.
class Spawner : public Cloneable<Spawner> {
public:
    explicit Spawner(Calls* log) : log_(log) {}
    void Update() override {
        if (!spawned_) {
            // Without this flag each further frame would add another node and more entries to the
            // log.
            spawned_ = true;
            Node::Create("late")->AddComponent<Recorder>(log_, "late");
        }
    }

private:
    Calls* log_;
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    Node::Create("spawner")->AddComponent<Spawner>(&log);
    Step();
    EXPECT_EQ(log, (Calls{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(log, (Calls{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

// Destroys its target during Update.
class Killer : public Cloneable<Killer> {
public:
    Killer(Node* target, bool immediate) : target_(target), immediate_(immediate) {}
    void Update() override {
        // The weak handle reads null once the target is gone, so later frames do nothing.
        if (Node* target = target_.Get()) {
            immediate_ ? DestroyImmediate(target) : Destroy(target);
        }
    }

private:
    Ref<Node> target_;
    bool immediate_;
};

TEST_F(LifecycleTest, DestroyDuringUpdateWaitsForTheEndOfTheFrame) {
    Node* target = Node::Create("target");
    // The killer is added before the recorder, so its Update runs first and the target's own
    // Update is still to come when the destruction is requested.
    Node::Create("killer")->AddComponent<Killer>(target, false);
    target->AddComponent<Recorder>(&log, "t");
    Ref<Node> ref(target);
    Step();
    EXPECT_EQ(log, (Calls{"t.Awake", "t.OnEnable", "t.Start", "t.Update", "t.LateUpdate", "t.OnDisable",
                          "t.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateStopsTheRestOfTheFrame) {
    Node* target = Node::Create("target");
    Node::Create("killer")->AddComponent<Killer>(target, true);
    target->AddComponent<Recorder>(&log, "t");
    Step();
    // Start is there because the frame's starts run ahead of its updates; Update is missing
    // because the killer's Update came first.
    EXPECT_EQ(log, (Calls{"t.Awake", "t.OnEnable", "t.Start", "t.OnDisable", "t.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveNodeDefersAwakeUntilActivated) {
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    Node* child = parent->CreateChild("child");
    child->AddComponent<Recorder>(&log, "c");
    Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    parent->SetActive(true);
    Step();
    parent->SetActive(false);
    // Activating the parent wakes the child although the child itself was never switched;
    // deactivating it gives OnDisable without OnDestroy.
    EXPECT_EQ(log, (Calls{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "c.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndNeverAwokenOneGetsNoOnDestroy) {
    Node* node = Node::Create("n");
    auto* recorder = node->AddComponent<Recorder>(&log, "r");
    recorder->SetEnabled(false);
    Step();
    EXPECT_EQ(log, (Calls{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    log.clear();
    Node* hidden = Node::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&log, "h");
    // The node was inactive from before the component was added, so Awake never ran and no
    // OnDestroy is owed.
    DestroyImmediate(hidden);
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, DestroyAfterSecondsUsesScaledTime) {
    Node* node = Node::Create("n");
    Ref<Node> ref(node);
    Destroy(node, 0.5f);
    Step();
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.0f);
    // Steps are 0.25 s. The first brings the timer to 0.25, these four add 0 at time scale 0, and
    // the last one reaches 0.5.
    Step(4);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.0f);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, WeakHandlesReadNoneAfterDestruction) {
    Node* node = Node::Create("n");
    Node* child = node->CreateChild("c");
    Ref<Recorder> component(child->AddComponent<Recorder>(&log, "r"));
    Ref<Node> childRef(child);
    Ref<Component> base = component;
    DestroyImmediate(node);
    EXPECT_FALSE(component);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(base.Get(), nullptr);
    // The immediate destruction takes the root out of the scene at once, with no Step between.
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesTheNode) {
    Node* node = Node::Create("n");
    auto* recorder = node->AddComponent<Recorder>(&log, "r");
    Destroy(recorder);
    // Destroy only schedules the removal, so the component can still be found until the frame has
    // run.
    EXPECT_EQ(node->GetComponent<Recorder>(), recorder);
    Step();
    EXPECT_EQ(node->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(node->GetComponentCount(), 0u);
}

TEST_F(LifecycleTest, PauseAndQuitReachAwokenComponents) {
    Node::Create("n")->AddComponent<Recorder>(&log, "r");
    engine.SendApplicationPause(true);
    engine.Shutdown();
    // No frame ran, so Start is absent: pause and quit reach a component that is awake but not
    // started. Quit comes before the teardown calls.
    EXPECT_EQ(log, (Calls{"r.Awake", "r.OnEnable", "r.Pause", "r.Quit", "r.OnDisable", "r.OnDestroy"}));
}

}  // namespace
}  // namespace engine::testing
