#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/messaging/BusMessage.h"
#include "foundation/messaging/IMessageReceiver.h"

namespace kx {

// The message bus: per kind an ordered list of receivers, and one queue of pending messages that Tick
// delivers once they are due on the game clock. The receivers are not owned.
class MessageDispatcher {
public:
    MessageDispatcher() = default;
    virtual ~MessageDispatcher();
    MessageDispatcher(const MessageDispatcher&) = delete;
    MessageDispatcher& operator=(const MessageDispatcher&) = delete;

    // Makes this the dispatcher that MessageReceiver registers with.
    virtual void Init();

    void AddReceiver(int32_t kind, IMessageReceiver* receiver);
    void RemoveReceiver(int32_t kind, IMessageReceiver* receiver);
    // Takes the receiver out of every kind's list; a receiver calls it as it is destroyed.
    void ForgetReceiver(IMessageReceiver* receiver);
    void PostDelayed(BusMessagePtr message, float delaySeconds);
    void Tick();
    void Deliver(const BusMessagePtr& message);

    size_t QueuedCount() const { return queue_.size(); }

private:
    struct MessageQueueEntry {
        BusMessagePtr Message;
        float DueTime = 0.0f;
    };

    std::vector<IMessageReceiver*>& ReceiversOf(int32_t kind);

    std::unordered_map<int32_t, std::vector<IMessageReceiver*>> receivers_;
    std::vector<MessageQueueEntry> queue_;
};

}  // namespace kx
