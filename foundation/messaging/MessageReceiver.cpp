#include "foundation/messaging/MessageReceiver.h"

#include "foundation/messaging/MessageDispatcher.h"

namespace kx {

MessageReceiver::~MessageReceiver() {
    // A receiver that forgot to unregister must not stay behind as a dangling entry.
    if (defaultDispatcher_ != nullptr) {
        defaultDispatcher_->ForgetReceiver(this);
    }
}

void MessageReceiver::RegistReceiver(int32_t kind) {
    if (defaultDispatcher_ != nullptr) {
        defaultDispatcher_->AddReceiver(kind, this);
    }
}

void MessageReceiver::UnregistReceiver(int32_t kind) {
    if (defaultDispatcher_ != nullptr) {
        defaultDispatcher_->RemoveReceiver(kind, this);
    }
}

}  // namespace kx
