#include "platform/core/TrackerService.h"

#include "foundation/singleton/SingletonHelper.h"

namespace kx {

bool TrackerService::Initialize() {
    using Trackers = SingletonHelper<TrackerManager>;
    if (Trackers::Instance() == nullptr) {
        Trackers::Create();
        Trackers::Instance()->Initialize();
    }
    return true;
}

void TrackerService::Release() {
    using Trackers = SingletonHelper<TrackerManager>;
    if (TrackerManager* trackers = Trackers::Instance()) {
        trackers->Release();
        Trackers::Destroy();
    }
}

}  // namespace kx
