#include "foundation/messaging/MessageDispatcher.h"

#include <algorithm>
#include <utility>

#include "foundation/messaging/MessageReceiver.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

MessageDispatcher::~MessageDispatcher() {
    // Receivers must not reach a dispatcher that is gone.
    if (MessageReceiver::DefaultDispatcher() == this) {
        MessageReceiver::SetDefaultDispatcher(nullptr);
    }
}

void MessageDispatcher::Init() {
    MessageReceiver::SetDefaultDispatcher(this);
}

std::vector<IMessageReceiver*>& MessageDispatcher::ReceiversOf(int32_t kind) {
    return receivers_[kind];
}

void MessageDispatcher::AddReceiver(int32_t kind, IMessageReceiver* receiver) {
    auto& list = ReceiversOf(kind);
    if (std::find(list.begin(), list.end(), receiver) == list.end()) {
        list.push_back(receiver);
    }
}

void MessageDispatcher::RemoveReceiver(int32_t kind, IMessageReceiver* receiver) {
    auto& list = ReceiversOf(kind);
    const auto found = std::find(list.begin(), list.end(), receiver);
    if (found != list.end()) {
        list.erase(found);
    }
}

void MessageDispatcher::ForgetReceiver(IMessageReceiver* receiver) {
    for (auto& [kind, list] : receivers_) {
        std::erase(list, receiver);
    }
}

void MessageDispatcher::PostDelayed(BusMessagePtr message, float delaySeconds) {
    queue_.push_back({std::move(message), TimeHelper::GetTime() + delaySeconds});
}

void MessageDispatcher::Tick() {
    if (queue_.empty()) {
        return;
    }
    // Due entries leave the queue before any is delivered, so a Send from inside a receiver runs a
    // nested Tick that sees only what is newly due and never delivers these messages a second time.
    const float now = TimeHelper::GetTime();
    std::vector<MessageQueueEntry> due;
    std::vector<MessageQueueEntry> waiting;
    for (auto& entry : queue_) {
        (entry.DueTime <= now ? due : waiting).push_back(std::move(entry));
    }
    queue_ = std::move(waiting);
    for (const auto& entry : due) {
        if (entry.Message) {
            Deliver(entry.Message);
        }
    }
}

void MessageDispatcher::Deliver(const BusMessagePtr& message) {
    if (!message) {
        return;
    }
    // By position over the live list: a receiver added meanwhile is called too, and one removed before
    // the current position makes the next one miss this message.
    const auto& list = ReceiversOf(message->Kind());
    for (size_t i = 0; i < list.size(); ++i) {
        if (IMessageReceiver* receiver = list[i]) {
            receiver->OnMessageProc(message);
        }
    }
}

}  // namespace kx
