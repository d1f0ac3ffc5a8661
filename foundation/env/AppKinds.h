/*
 * Small enums for build, login, platform and language, plus a range check for raw language
 * numbers.
 */
#pragma once

#include <cstdint>

namespace kx {

enum class BuildMode : int32_t { Debug = 0, Release = 1 };

enum class LoginPlatform : int32_t { None = 0, Facebook = 1 };

enum class DevicePlatform : int32_t { Android = 0, IOS = 1, Editor = 2 };

// The game languages; Max_Count also stands for "no language".
enum class LanguageType : int32_t {
    // These values are saved in the preferences and index the display names, so renumbering them
    // would change players' stored choice.
    KOR = 0,
    ENG = 1,
    JPN = 2,
    ZH_HANS = 3,
    ZH_HANT = 4,
    DE = 5,
    IT = 6,
    ES = 7,
    FR = 8,
    ID = 9,
    PT_BR = 10,
    VI = 11,
    TR = 12,
    TH = 13,
    RU = 14,
    HI = 15,
    PHI = 16,
    Max_Count = 17,
};

constexpr bool IsKnownLanguage(int32_t value) {
    return value >= 0 && value < static_cast<int32_t>(LanguageType::Max_Count);
}

}  // namespace kx
