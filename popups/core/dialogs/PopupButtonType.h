#pragma once

#include <cstdint>

namespace kx {

// Close: one button that cancels; Confirm: one OK button that confirms; YesNo: yes confirms, no cancels.
enum class PopupButtonType : int32_t { Close = 0, Confirm = 1, YesNo = 2 };

}  // namespace kx
