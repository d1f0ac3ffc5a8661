/*
 * Holds one process-wide table of key texts and the scrambler key, filled from settings and read
 * through the getters. Configure replaces the table as a whole, and the build settings route
 * checks the scrambler key before it calls Configure. Nothing here locks, so configuring has to be
 * finished before other threads read.
 */
#include "localserver/save/CipherKeyTable.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "engine/BuildSettings.h"

namespace kx {
std::string CipherKeyTable::KeyTextSetting(int index) {
    char name[32];
    // The index counts from 0 and the names from 1: index 0 gives CipherKeyText01, index 9 gives
    // CipherKeyText10.
    std::snprintf(name, sizeof(name), "CipherKeyText%02d", index + 1);
    return name;
}

CipherKeyTable::Table& CipherKeyTable::Current() {
    static Table table;
    return table;
}

void CipherKeyTable::Configure(const std::map<std::string, std::string>& settings) {
    // Starts from an empty table, so a setting left out clears its earlier value instead of
    // keeping it.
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

bool CipherKeyTable::ConfigureFromBuildSettings(std::string_view path, std::string* error) {
    if (!engine::BuildSettings::LoadRequired(path, error)) {
        return false;
    }
    const auto fail = [&](const std::string& why) {
        if (error) {
            *error = "build settings " + engine::BuildSettings::SourceName() + ": \"" + kScrambleKeySetting +
                     "\" " + why;
        }
        return false;
    };
    const auto& settings = engine::BuildSettings::Values();
    auto key = settings.find(kScrambleKeySetting);
    if (key == settings.end()) {
        return fail("is missing");
    }
    // Checked here because Configure would quietly turn an unreadable key into 0.
    if (!TryParseScrambleKey(key->second)) {
        return fail("is not a 32-bit whole number");
    }
    Configure(settings);
    return true;
}

void CipherKeyTable::Clear() {
    Current() = Table{};
}

// The reference points into the shared table, so a later Configure or Clear changes the text
// behind it.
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
    return TryParseScrambleKey(text).value_or(0);
}

std::optional<int32_t> CipherKeyTable::TryParseScrambleKey(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12x" is caught by ptr != end;
    // 2147483648 is caught by ec as out of range.
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kx
