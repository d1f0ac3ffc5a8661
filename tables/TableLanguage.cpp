/*
 * Converts between table languages and their text names through one array indexed by the enum
 * value. Its order must therefore follow the enum: ZH_HANS is 3 and finds the fourth name.
 */
#include "tables/TableLanguage.h"

namespace kx {
namespace {
constexpr std::array<std::string_view, kTableLanguageCount> kNames = {
    "KOR", "ENG",   "JPN", "ZH_HANS", "ZH_HANT", "DE", "IT", "ES", "FR",
    "ID",  "PT_BR", "VI",  "TR",      "TH",      "RU", "HI", "PHI"};
}

std::string_view TableLanguageName(TableLanguage language) {
    auto i = static_cast<int32_t>(language);
    return i >= 0 && i < kTableLanguageCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<TableLanguage> TableLanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The comparison is exact and case-sensitive, so "eng" finds nothing.
        if (kNames[i] == name) {
            return static_cast<TableLanguage>(i);
        }
    }
    return std::nullopt;
}

}  // namespace kx
