/*
 * The contract between the bus and its listeners: join or leave a message kind, and take delivered
 * messages.
 */
#pragma once

#include "foundation/messaging/BusMessage.h"

namespace kx {

class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;

    virtual void RegistReceiver(int32_t kind) = 0;
    virtual void UnregistReceiver(int32_t kind) = 0;
    virtual void OnMessageProc(const BusMessagePtr& message) = 0;
};

}  // namespace kx
