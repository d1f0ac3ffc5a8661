#pragma once

#include <cstdint>

namespace kx {

// The kind's value is the notification id.
enum class LocalPushKind : int32_t {
    EventMorning = 0,
    EventDinner = 1,
    Next72hours = 2,
    FreeBuildingIsFull = 3,
    MaxGoldBuildingAll = 4,
    MaxCount = 5,
};

constexpr int32_t NotificationId(LocalPushKind kind) {
    return kind == LocalPushKind::MaxCount ? 0 : static_cast<int32_t>(kind);
}

}  // namespace kx
