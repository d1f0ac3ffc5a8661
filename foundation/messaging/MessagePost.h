#pragma once

#include "foundation/messaging/BusMessage.h"
#include "foundation/messaging/IMessageReceiver.h"

namespace kx {

// The game-wide front of the bus. Every call goes to the dispatcher singleton of the moment and does
// nothing while there is none.
class MessagePost {
public:
    static void AddReceiver(int32_t kind, IMessageReceiver* receiver);
    static void RemoveReceiver(int32_t kind, IMessageReceiver* receiver);
    // Delivered by the dispatcher's next Tick, never inside the caller's stack.
    static void Post(BusMessagePtr message);
    // Delivered, together with every other message that is due, before this returns.
    static void Send(BusMessagePtr message);
    static void PostDelayed(BusMessagePtr message, float delaySeconds);
};

}  // namespace kx
