#pragma once

#include <cstdint>
#include <functional>

#include "engine/Node.h"
#include "engine/ui/UICamera.h"

namespace kx {

// Hears every click and every drag start of the UI cameras while subscribed, for the popups that close on
// a touch anywhere. The touches of the frame that subscribed are not heard: the click that opened the
// popup reaches the global listeners after its own handler. A copy (a cloned popup) starts unsubscribed,
// and going away unsubscribes.
class GlobalTouchSubscription {
public:
    using Handler = std::function<void(engine::Node& touched)>;

    GlobalTouchSubscription() = default;
    GlobalTouchSubscription(const GlobalTouchSubscription&) {}
    GlobalTouchSubscription& operator=(const GlobalTouchSubscription&) { return *this; }
    ~GlobalTouchSubscription() { Unsubscribe(); }

    void Subscribe(Handler onClick, Handler onDragStart);
    void Unsubscribe();

private:
    engine::ui::UICamera::ListenerId click_ = 0;
    engine::ui::UICamera::ListenerId dragStart_ = 0;
    int64_t subscribedFrame_ = -1;
};

}  // namespace kx
