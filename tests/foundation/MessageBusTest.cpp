/*
 * Checks the order and timing in which the message bus hands messages to its receivers. Post and
 * PostDelayed queue a message until a Tick finds it due, while Send delivers within the call. Each
 * Recorder writes what it receives into one shared log, so comparing that log proves the order
 * across receivers. The fixture creates the dispatcher as a singleton and works on the static game
 * clock, which a test moves by hand. Several tests change registrations or send from inside a
 * delivery.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/messaging/MessageReceiver.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

constexpr int32_t kKindA = 1;
constexpr int32_t kKindB = 2;

class TaggedMessage : public BusMessage {
public:
    TaggedMessage(int32_t kind, std::string tag) : BusMessage(kind), tag(std::move(tag)) {}
    std::string tag;
};

BusMessagePtr Message(const std::string& tag, int32_t kind = kKindA) {
    return std::make_shared<TaggedMessage>(kind, tag);
}

// Writes "<name>:<tag>" to a shared log and runs an optional reaction.
class Recorder : public MessageReceiver {
public:
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void OnMessageProc(const BusMessagePtr& message) override {
        // The cast is unchecked: each message that reaches a recorder has to come from Message(),
        // which builds a TaggedMessage.
        log_.push_back(name_ + ":" + static_cast<TaggedMessage&>(*message).tag);
        // The reaction runs after the entry is logged, so messages it sends appear behind the one
        // that caused them.
        if (onMessage) {
            onMessage(message);
        }
    }

    std::function<void(const BusMessagePtr&)> onMessage;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class MessageBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        SingletonHelper<MessageDispatcher>::Create();
        Bus().Init();
    }
    void TearDown() override {
        // The recorders are members and are destroyed after TearDown, so they outlive the
        // dispatcher they registered with.
        SingletonHelper<MessageDispatcher>::Destroy();
        engine::Time::Reset();
    }

    static MessageDispatcher& Bus() { return *SingletonHelper<MessageDispatcher>::Instance(); }
    // Moves the clock only. Nothing is delivered until a test also calls Tick.
    static void Advance(double seconds) { engine::Time::BeginFrame(seconds); }

    std::vector<std::string> log;
    Recorder first{"first", log};
    Recorder second{"second", log};
    Recorder third{"third", log};
};

TEST_F(MessageBusTest, DoubleRegistrationDeliversOnceAndKindsAreSeparate) {
    first.RegistReceiver(kKindA);
    first.RegistReceiver(kKindA);
    first.RegistReceiver(kKindB);
    MessagePost::Post(Message("a"));
    MessagePost::Post(Message("b", kKindB));
    EXPECT_TRUE(log.empty());
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:a", "first:b"}));
}

TEST_F(MessageBusTest, DueMessagesGoOutInPostingOrder) {
    first.RegistReceiver(kKindA);
    MessagePost::PostDelayed(Message("late"), 2.0f);
    MessagePost::PostDelayed(Message("soon"), 0.0f);
    // At 3 seconds both are due, the one with 2 seconds of delay and the one with none. The order
    // follows the posting and not the due time.
    Advance(3.0);
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:late", "first:soon"}));
}

TEST_F(MessageBusTest, DelayWaitsForScaledGameTime) {
    first.RegistReceiver(kKindA);
    MessagePost::PostDelayed(Message("x"), 1.0f);
    Advance(0.5);
    Bus().Tick();
    // With scale 0 the next 10 seconds add nothing to game time. The message becomes due at 0.5 +
    // 0 + 0.5 = 1.0, and reaching the delay exactly is enough.
    engine::Time::SetTimeScale(0.0f);
    Advance(10.0);
    Bus().Tick();
    EXPECT_TRUE(log.empty());
    engine::Time::SetTimeScale(1.0f);
    Advance(0.5);
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:x"}));
    EXPECT_EQ(Bus().QueuedCount(), 0u);
}

TEST_F(MessageBusTest, SameMessageTwiceIsDeliveredTwice) {
    first.RegistReceiver(kKindA);
    auto message = Message("m");
    MessagePost::Post(message);
    // The queue keeps one entry per post and does not merge equal pointers.
    MessagePost::Post(message);
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:m", "first:m"}));
}

TEST_F(MessageBusTest, SelfRemovalMakesTheNextReceiverMissThatMessage) {
    first.RegistReceiver(kKindA);
    second.RegistReceiver(kKindA);
    third.RegistReceiver(kKindA);
    first.onMessage = [&](const BusMessagePtr&) { first.UnregistReceiver(kKindA); };
    MessagePost::Post(Message("1"));
    MessagePost::Post(Message("2"));
    Bus().Tick();
    // Removing first moves second into its place, while delivery goes on to the next position and
    // finds third. Message 2 then meets the shortened list and reaches both. A receiver that
    // removes itself therefore costs its neighbour one message.
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "third:1", "second:2", "third:2"}));
}

TEST_F(MessageBusTest, ReceiverAddedDuringDeliveryGetsTheSameMessage) {
    first.RegistReceiver(kKindA);
    // The receiver list may grow during delivery, and the newcomer at its end is still reached by
    // the message under way.
    first.onMessage = [&](const BusMessagePtr&) { second.RegistReceiver(kKindA); };
    MessagePost::Post(Message("m"));
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:m", "second:m"}));
}

TEST_F(MessageBusTest, PostFromAReceiverWaitsForTheNextTick) {
    first.RegistReceiver(kKindA);
    first.RegistReceiver(kKindB);
    first.onMessage = [&](const BusMessagePtr& message) {
        // This recorder also receives the replies. Without the check each reply would post another
        // one, and the exchange would go on with every Tick.
        if (message->Kind() == kKindA) {
            MessagePost::Post(Message("reply", kKindB));
        }
    };
    MessagePost::Post(Message("m"));
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:m"}));
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:m", "first:reply"}));
}

TEST_F(MessageBusTest, SendDeliversOlderDueMessagesFirst) {
    first.RegistReceiver(kKindA);
    MessagePost::Post(Message("old1"));
    MessagePost::Post(Message("old2"));
    MessagePost::PostDelayed(Message("later"), 5.0f);
    MessagePost::Send(Message("now"));
    // No Tick is needed. Send first clears what is already due, so a receiver never sees the new
    // message before older ones; the message delayed by 5 seconds stays queued.
    EXPECT_EQ(log, (std::vector<std::string>{"first:old1", "first:old2", "first:now"}));
    EXPECT_EQ(Bus().QueuedCount(), 1u);
}

// During a delivery Send behaves differently from a Send outside: the answer goes out at once,
// between first:m and second:m, but the waiting n is not pulled forward although it is due.
TEST_F(MessageBusTest, SendInsideDeliveryNeitherRepeatsNorRecurses) {
    first.RegistReceiver(kKindA);
    second.RegistReceiver(kKindA);
    first.RegistReceiver(kKindB);
    // Answering every kind-A message with a Send: delivery of the outer message must not start again.
    first.onMessage = [&](const BusMessagePtr& message) {
        if (message->Kind() == kKindA) {
            MessagePost::Send(Message("answer", kKindB));
        }
    };
    MessagePost::Post(Message("m"));
    MessagePost::Post(Message("n"));
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:m", "first:answer", "second:m", "first:n", "first:answer",
                                             "second:n"}));
    EXPECT_EQ(Bus().QueuedCount(), 0u);
}

TEST_F(MessageBusTest, NullMessagesAndUnknownKindsAreSwallowed) {
    first.RegistReceiver(kKindA);
    MessagePost::Post(nullptr);
    // A kind without receivers is dropped at its turn and does not wait for someone to register,
    // as the queue count of 0 shows.
    MessagePost::Post(Message("nobody", 99));
    Bus().Tick();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Bus().QueuedCount(), 0u);
}

TEST_F(MessageBusTest, DestroyedReceiverIsNoLongerCalled) {
    {
        Recorder shortLived{"gone", log};
        // The recorder leaves scope while registered. Its destruction has to end the registration,
        // or the bus would call a dead object.
        shortLived.RegistReceiver(kKindA);
    }
    first.RegistReceiver(kKindA);
    MessagePost::Post(Message("m"));
    Bus().Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:m"}));
}

// Uses no fixture, so no dispatcher exists. Registering, posting and sending must all pass without
// effect, which lets code run before the bus is created or after it is gone.
TEST(MessageBusWithoutDispatcherTest, PostAndSendDoNothing) {
    std::vector<std::string> log;
    Recorder receiver{"r", log};
    receiver.RegistReceiver(kKindA);
    MessagePost::AddReceiver(kKindA, &receiver);
    MessagePost::Post(Message("m"));
    MessagePost::Send(Message("m"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(SingletonHelper<MessageDispatcher>::Instance(), nullptr);
    EXPECT_EQ(MessageReceiver::DefaultDispatcher(), nullptr);
}

}  // namespace
}  // namespace kx
