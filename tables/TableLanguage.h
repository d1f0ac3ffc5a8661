#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kx {

// The table languages in their stored order; the values equal those of the app's language type.
enum class TableLanguage : int32_t {
    KOR = 0,
    ENG,
    JPN,
    ZH_HANS,
    ZH_HANT,
    DE,
    IT,
    ES,
    FR,
    ID,
    PT_BR,
    VI,
    TR,
    TH,
    RU,
    HI,
    PHI = 16
};
inline constexpr int32_t kTableLanguageCount = 17;

std::string_view TableLanguageName(TableLanguage language);
std::optional<TableLanguage> TableLanguageFromName(std::string_view name);

}  // namespace kx
