#include "localserver/save/CipherKeyTable.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace kx {
std::string CipherKeyTable::KeyTextSetting(int index) {
    char name[32];
    std::snprintf(name, sizeof(name), "CipherKeyText%02d", index + 1);
    return name;
}

CipherKeyTable::Table& CipherKeyTable::Current() {
    static Table table;
    return table;
}

void CipherKeyTable::Configure(const std::map<std::string, std::string>& settings) {
    Table table;
    for (int i = 0; i < kKeyTextCount; ++i) {
        auto it = settings.find(KeyTextSetting(i));
        if (it != settings.end()) {
            table.KeyTexts[static_cast<size_t>(i)] = it->second;
        }
    }
    auto key = settings.find(kScrambleKeySetting);
    if (key != settings.end()) {
        table.ScrambleKey = ParseScrambleKey(key->second);
    }
    Current() = table;
}

void CipherKeyTable::Clear() {
    Current() = Table{};
}

const std::string& CipherKeyTable::GetKeyText(int index) {
    if (index < 0 || index >= kKeyTextCount) {
        throw std::out_of_range("cipher key text index " + std::to_string(index) + " is not 0..9");
    }
    return Current().KeyTexts[static_cast<size_t>(index)];
}

int32_t CipherKeyTable::GetSaveScrambleKey() {
    return Current().ScrambleKey;
}

int32_t CipherKeyTable::ParseScrambleKey(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return 0;
    }
    return value;
}

}  // namespace kx
