/*
 * Turns decimal text into a sound id, accepting it only if the whole text is a number that fits.
 */
#include "foundation/sound/SoundIdText.h"

#include <charconv>
#include <string>

#include "engine/Log.h"

namespace kx {

uint32_t SoundIdText::Parse(std::string_view text, std::string_view nodeName) {
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The end check catches "12a", where parsing succeeds with 12 and stops at the letter.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("sound id \"" + std::string(text) + "\" on \"" + std::string(nodeName) +
                           "\" is no unsigned decimal number");
        return 0;
    }
    return id;
}

}  // namespace kx
