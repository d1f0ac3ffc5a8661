/*
 * Passes registration by message kind on to the dispatcher given at construction and withdraws the
 * receiver from it on destruction; with a null dispatcher these calls do nothing.
 */
#include "foundation/messaging/MessageReceiverAdapter.h"

#include "foundation/messaging/MessageDispatcher.h"

namespace kx {

MessageReceiverAdapter::~MessageReceiverAdapter() {
    if (dispatcher_ != nullptr) {
        dispatcher_->ForgetReceiver(this);
    }
}

void MessageReceiverAdapter::RegistReceiver(int32_t kind) {
    if (dispatcher_ != nullptr) {
        dispatcher_->AddReceiver(kind, this);
    }
}

void MessageReceiverAdapter::UnregistReceiver(int32_t kind) {
    if (dispatcher_ != nullptr) {
        dispatcher_->RemoveReceiver(kind, this);
    }
}

}  // namespace kx
