#pragma once

#include "foundation/messaging/IMessageReceiver.h"

namespace kx {

class MessageDispatcher;

// A receiver bound to a dispatcher of its own instead of the default one; the dispatcher must outlive it.
class MessageReceiverAdapter : public IMessageReceiver {
public:
    explicit MessageReceiverAdapter(MessageDispatcher* dispatcher) : dispatcher_(dispatcher) {}
    ~MessageReceiverAdapter() override;
    MessageReceiverAdapter(const MessageReceiverAdapter&) = delete;
    MessageReceiverAdapter& operator=(const MessageReceiverAdapter&) = delete;

    void RegistReceiver(int32_t kind) override;
    void UnregistReceiver(int32_t kind) override;
    void OnMessageProc(const BusMessagePtr& message) override {}

    MessageDispatcher* GetDispatcher() const { return dispatcher_; }

private:
    MessageDispatcher* dispatcher_;
};

}  // namespace kx
