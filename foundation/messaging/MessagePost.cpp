/*
 * Forwards calls to the current dispatcher singleton, which is looked up anew each time. Post
 * leaves a message in the queue for a later Tick, while Send queues it and ticks at once.
 */
#include "foundation/messaging/MessagePost.h"

#include <utility>

#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

MessageDispatcher* Dispatcher() {
    return SingletonHelper<MessageDispatcher>::Instance();
}

}  // namespace

void MessagePost::AddReceiver(int32_t kind, IMessageReceiver* receiver) {
    if (auto* dispatcher = Dispatcher()) {
        dispatcher->AddReceiver(kind, receiver);
    }
}

void MessagePost::RemoveReceiver(int32_t kind, IMessageReceiver* receiver) {
    if (auto* dispatcher = Dispatcher()) {
        dispatcher->RemoveReceiver(kind, receiver);
    }
}

void MessagePost::Post(BusMessagePtr message) {
    PostDelayed(std::move(message), 0.0f);
}

void MessagePost::Send(BusMessagePtr message) {
    if (auto* dispatcher = Dispatcher()) {
        // Zero delay makes it due now, so the Tick below delivers it after due messages queued
        // earlier.
        dispatcher->PostDelayed(std::move(message), 0.0f);
        dispatcher->Tick();
    }
}

// Without a dispatcher the message is dropped, not kept for a later one.
void MessagePost::PostDelayed(BusMessagePtr message, float delaySeconds) {
    if (auto* dispatcher = Dispatcher()) {
        dispatcher->PostDelayed(std::move(message), delaySeconds);
    }
}

}  // namespace kx
