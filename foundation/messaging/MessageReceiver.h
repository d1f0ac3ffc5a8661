#pragma once

#include "foundation/messaging/IMessageReceiver.h"

namespace kx {

class MessageDispatcher;

// Base of the receivers that register with the default dispatcher (the one whose Init ran last).
class MessageReceiver : public IMessageReceiver {
public:
    ~MessageReceiver() override;

    void RegistReceiver(int32_t kind) override;
    void UnregistReceiver(int32_t kind) override;
    void OnMessageProc(const BusMessagePtr& message) override {}

    static MessageDispatcher* DefaultDispatcher() { return defaultDispatcher_; }
    static void SetDefaultDispatcher(MessageDispatcher* dispatcher) { defaultDispatcher_ = dispatcher; }

protected:
    MessageReceiver() = default;
    MessageReceiver(const MessageReceiver&) = delete;
    MessageReceiver& operator=(const MessageReceiver&) = delete;

private:
    static inline MessageDispatcher* defaultDispatcher_ = nullptr;
};

}  // namespace kx
