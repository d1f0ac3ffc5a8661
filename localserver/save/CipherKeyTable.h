#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

// The cipher keys and the save scrambler key. They are build settings read at start (Configure), never
// literals in the code: a key left out of the settings is empty, and a scrambler key left out is 0.
class CipherKeyTable {
public:
    static constexpr int kKeyTextCount = 10;
    // Setting names: "CipherKeyText01" .. "CipherKeyText10" and "SaveScrambleKey" (nine decimal digits).
    static constexpr const char* kScrambleKeySetting = "SaveScrambleKey";
    static std::string KeyTextSetting(int index);

    static void EnsureLoaded() {}
    static void Configure(const std::map<std::string, std::string>& settings);
    // The boot's check: loads the build settings file at the resources path and configures the table
    // from it. False with one line in `error`, naming the file and the key, when the file is missing or
    // damaged or the scrambler key is missing or not a number: running on with key 0 would read every
    // existing save as damaged. Nothing is configured then.
    static bool ConfigureFromBuildSettings(std::string_view path, std::string* error);
    // Forgets every key.
    static void Clear();

    // Key text 0..9; pairs (0,1), (2,3) ... are AES key and initialisation vector.
    static const std::string& GetKeyText(int index);
    // Pair 1 (purchase receipts) and pair 2 (stored mail password), counted from 1.
    static const std::string& GetPairKey(int pair) { return GetKeyText((pair - 1) * 2); }
    static const std::string& GetPairIv(int pair) { return GetKeyText((pair - 1) * 2 + 1); }
    // The scrambler key; 0 when its text could not be parsed (the file is then written as plain text).
    static int32_t GetSaveScrambleKey();

    // Parses a signed decimal 32-bit key; 0 when the text is not such a number.
    static int32_t ParseScrambleKey(const std::string& text);
    // None when the text is not a signed decimal 32-bit number.
    static std::optional<int32_t> TryParseScrambleKey(const std::string& text);

private:
    struct Table {
        std::array<std::string, kKeyTextCount> KeyTexts;
        int32_t ScrambleKey = 0;
    };
    static Table& Current();
};

}  // namespace kx
