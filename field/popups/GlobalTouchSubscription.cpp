/*
 * Keeps a click and a drag listener as one subscription, each wrapped to stay silent in the frame
 * that added it.
 */
#include "field/popups/GlobalTouchSubscription.h"

#include <utility>

#include "engine/Time.h"

namespace kx {

void GlobalTouchSubscription::Subscribe(Handler onClick, Handler onDragStart) {
    // Without this, the ids of an earlier pair would be overwritten and those listeners could
    // never be removed.
    Unsubscribe();
    subscribedFrame_ = engine::Time::GetFrameCount();
    auto later = [this](Handler handler) {
        // The wrapper captures this, so the listeners must go before the object does.
        return [this, handler = std::move(handler)](engine::Node& touched) {
            if (engine::Time::GetFrameCount() != subscribedFrame_) {
                handler(touched);
            }
        };
    };
    click_ = engine::ui::UICamera::AddGlobalClickListener(later(std::move(onClick)));
    dragStart_ = engine::ui::UICamera::AddGlobalDragStartListener(later(std::move(onDragStart)));
}

void GlobalTouchSubscription::Unsubscribe() {
    // Zero means no listener, so a repeated call does nothing.
    if (click_ != 0) {
        engine::ui::UICamera::RemoveGlobalClickListener(click_);
        click_ = 0;
    }
    if (dragStart_ != 0) {
        engine::ui::UICamera::RemoveGlobalDragStartListener(dragStart_);
        dragStart_ = 0;
    }
}

}  // namespace kx
