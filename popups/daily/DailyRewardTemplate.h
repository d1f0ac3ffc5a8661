#pragma once

namespace kx {

// The builder of the daily reward popup: a window of seven day cells, the close button of the view
// mode and the two claim buttons of the receive mode.
class DailyRewardTemplate {
public:
    static constexpr int kDayCount = 7;
    static void Register();
};

}  // namespace kx
