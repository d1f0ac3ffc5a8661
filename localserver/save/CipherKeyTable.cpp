#include "localserver/save/CipherKeyTable.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace kx {
namespace {

constexpr const char* kDefaultKeyTexts[CipherKeyTable::kKeyTextCount] = {
    "Q7hT2mXc9LpB4sVe", "n3KfR8wZ1yDu6JqA", "Hs5Vb0PeMx2Lc9Tg", "r4WzY7kNd1QaF8Ju", "Bm6Ep3SxGv9Kt2Lh",
    "c8Dq1ZrU5yWn7PfM", "Tj2Xa9Hk4Le6Vs0B", "g5Nu8Rc3Fy1Mw7Qd", "Kp0Lb6Ez2Tv9Sh4X", "w1Ja7Mf5Qn3Dg8Yr",
};
constexpr const char* kDefaultScrambleKey = "738194625";

}  // namespace

std::string CipherKeyTable::KeyTextSetting(int index) {
    char name[32];
    std::snprintf(name, sizeof(name), "CipherKeyText%02d", index + 1);
    return name;
}

CipherKeyTable::Table CipherKeyTable::Defaults() {
    Table table;
    for (int i = 0; i < kKeyTextCount; ++i) {
        table.KeyTexts[static_cast<size_t>(i)] = kDefaultKeyTexts[i];
    }
    table.ScrambleKey = ParseScrambleKey(kDefaultScrambleKey);
    return table;
}

CipherKeyTable::Table& CipherKeyTable::Current() {
    static Table table = Defaults();
    return table;
}

void CipherKeyTable::Configure(const std::map<std::string, std::string>& settings) {
    Table table = Defaults();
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

void CipherKeyTable::ResetToDefaults() {
    Current() = Defaults();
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
