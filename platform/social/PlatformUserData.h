#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kx {

// A profile picture as the platform sends it (encoded image bytes).
struct PlatformPicture {
    std::vector<uint8_t> Bytes;
};

struct PlatformUserData {
    // Carries the platform prefix ("f...").
    std::string PlatformUID;
    std::string Name;
    std::shared_ptr<const PlatformPicture> Picture;
};

}  // namespace kx
