/*
 * Checks the three things that play over time on a UI node: the state-driven Animator, the
 * clip-by-name Animation and the ParticleSystem. The fixture builds a one-layer controller with a
 * looping Idle and a one-shot Pressed, and leaves the animator disabled so that tests advance it
 * with exact times through Evaluate. Clip events reach a receiver on the same node, which writes
 * their names into a log the tests compare.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationEventReceiver.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"

namespace engine::ui::testing {
namespace {

// Writes into a vector it does not own, so the pointer must stay valid for as long as events can
// arrive.
class EventLog : public Cloneable<EventLog>, public AnimationEventReceiver {
public:
    explicit EventLog(std::vector<std::string>* log) : log_(log) {}
    void OnAnimationEvent(const AnimationEvent& event) override { log_->push_back(event.functionName); }

private:
    std::vector<std::string>* log_;
};

AnimationEvent Event(float time, std::string name) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(name);
    return event;
}

// The last member, left empty here, is the callback that receives the sampled time; the legacy
// animation test fills it in.
ClipPtr Clip(std::string name, float length, WrapMode wrap, std::vector<AnimationEvent> events) {
    return std::make_shared<AnimationClip>(
        AnimationClip{std::move(name), length, wrap, std::move(events), {}});
}

class AnimatorTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto controller = std::make_shared<AnimatorController>();
        AnimatorLayer layer;
        layer.name = "Base";
        layer.defaultState = "Idle";
        layer.states.push_back({"Idle", Clip("idle", 1, WrapMode::Loop, {Event(0.5f, "Blink")}), 1, ""});
        // The final "Idle" names the state that follows when this clip ends; the looping Idle
        // state names none.
        layer.states.push_back(
            {"Pressed", Clip("press", 0.5f, WrapMode::Once, {Event(0.25f, "Squash")}), 1, "Idle"});
        layer.transitions.push_back({"", "Pressed", "Pressed"});
        controller->layers.push_back(layer);
        node = root->CreateChild("Button");
        node->AddComponent<EventLog>(&log);
        animator = node->AddComponent<Animator>();
        animator->controller = controller;
        animator->SetEnabled(false);  // evaluated by hand
    }

    Node* node = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, TriggerPlaysItsStateWhoseEndReturnsToIdle) {
    // Stops at 0.25 s, before Blink at 0.5 s, so the log is still empty when the trigger is set.
    animator->Evaluate(0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

    animator->SetTrigger("Pressed");
    // The same call takes the transition, uses up the trigger and plays its 0.25 s in the new
    // state. That is 0.25 / 0.5 = 0.5 of the clip, and Squash, due at exactly 0.25 s, counts as
    // reached.
    animator->Evaluate(0.25f);
    const AnimatorStateInfo pressed = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(pressed.IsName("Pressed"));
    EXPECT_FLOAT_EQ(pressed.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(pressed.length, 0.5f);
    EXPECT_FALSE(animator->IsTriggerSet("Pressed"));
    EXPECT_EQ(log, (std::vector<std::string>{"Squash"}));

    // Brings Pressed to 0.5 s, its full length, which is enough to hand over to Idle.
    animator->Evaluate(0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, LoopingClipSendsItsEventEveryPass) {
    // One long step must not lose passes: it crosses 0.5, 1.5 and 2.5 s, hence three Blinks, and
    // the reported time keeps just the fraction of the current pass, 0.75.
    animator->Evaluate(2.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"Blink", "Blink", "Blink"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, PlayByNameAndUnknownStates) {
    EXPECT_TRUE(animator->HasState(0, "Pressed"));
    // The controller has a single layer, so index 1 is out of range and answers false.
    EXPECT_FALSE(animator->HasState(1, "Pressed"));
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(animator->Play("Idle", 0, 0.5f));
    // A step of no length still sends the event lying exactly at the start position: half of a 1 s
    // clip is 0.5 s, where Blink sits.
    animator->Evaluate(0);
    EXPECT_EQ(log, (std::vector<std::string>{"Blink"}));
    EXPECT_EQ(animator->controller->GetAnimationClips().size(), 2u);
}

TEST_F(AnimatorTest, RunsWithTheFrameWhenEnabled) {
    // SetUp switched the component off; from here the frame steps drive it and Evaluate is not
    // called by hand.
    animator->SetEnabled(true);
    Step(2);
    animator->SetTrigger("Pressed");
    Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Pressed"));
}

TEST_F(AnimatorTest, LegacyAnimationPlaysNamedClipsAndStopsAtTheEnd) {
    auto* animation = node->AddComponent<Animation>();
    animation->playAutomatically = false;
    float sampled = -1;
    auto clip = std::make_shared<AnimationClip>(AnimationClip{
        "pop", 0.5f, WrapMode::Once, {Event(0.5f, "Popped")}, [&](Node&, float t) { sampled = t; }});
    animation->AddClip(clip);
    EXPECT_FLOAT_EQ(animation->GetClip("pop")->length, 0.5f);
    EXPECT_FALSE(animation->Play("none"));

    ASSERT_TRUE(animation->Play("pop"));
    // Setting the time and sampling poses the clip at that moment without starting the frame
    // clock. The Step that follows carries it from 0.25 s to its end at 0.5 s, where it samples
    // once more, sends Popped and stops.
    animation->GetState("pop")->time = 0.25f;
    animation->Sample();
    EXPECT_FLOAT_EQ(sampled, 0.25f);
    Step(1);
    EXPECT_FLOAT_EQ(sampled, 0.5f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"Popped"}));
}

TEST_F(AnimatorTest, ParticlesLiveForDurationPlusLifetime) {
    auto* particles = node->AddComponent<ParticleSystem>();
    particles->duration = 0.5f;
    particles->startLifetime = 0.5f;
    particles->Play();
    // Emission ends after 0.5 s, but a particle born at that last moment lives another 0.5 s, so
    // the system stays alive until 1.0 s.
    particles->Simulate(0.5f);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(particles->IsAlive());
    particles->Simulate(0.5f);
    EXPECT_FALSE(particles->IsAlive());
    EXPECT_FLOAT_EQ(particles->GetTotalLength(), 1.0f);
}

}  // namespace
}  // namespace engine::ui::testing
