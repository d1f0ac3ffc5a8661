#include "tables/TagLanguageNames.h"

#include <array>

namespace kx {
namespace {
constexpr std::array<std::string_view, static_cast<size_t>(LanguageType::Max_Count)> kNames = {
    "KOR", "ENG",   "JPN", "ZH_HANS", "ZH_HANT", "DE", "IT", "ES", "FR",
    "ID",  "PT_BR", "VI",  "TR",      "TH",      "RU", "HI", "PHI"};
}

std::string_view TagLanguageNames::Name(LanguageType language) {
    auto i = static_cast<int32_t>(language);
    return IsKnownLanguage(i) ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<LanguageType> TagLanguageNames::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<LanguageType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace kx
