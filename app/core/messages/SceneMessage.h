#pragma once

#include "app/core/messages/SceneMessageKind.h"
#include "foundation/messaging/BusMessage.h"

namespace kx {

// Base of the message classes: each passes its own kind, so a message is always of its kind's class.
template <SceneMessageKind K>
class SceneMessage : public BusMessage {
public:
    static constexpr SceneMessageKind kKind = K;
    SceneMessage() : BusMessage(static_cast<int32_t>(K)) {}
};

}  // namespace kx
