#pragma once

#include <cstdint>

namespace kx {

// AppStart: the first start in an EU country (confirm agrees); Agree_Disagree: from the settings;
// YesNo: the quit question after a refusal.
enum class ConsentPopupType : int32_t { AppStart = 0, Agree_Disagree = 1, YesNo = 2 };

}  // namespace kx
