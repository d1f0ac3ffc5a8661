#pragma once

#include <cstdint>
#include <string>

namespace kx {

// A building's level as its badge shows it ("Lv 3"), in the game's language.
class LevelMarkText {
public:
    static constexpr uint32_t kTextId = 1561602;
    // The English form stands in while the tables are not loaded.
    static constexpr const char* kEnglishFormat = "Lv {0}";

    static std::string Of(int level);
};

}  // namespace kx
