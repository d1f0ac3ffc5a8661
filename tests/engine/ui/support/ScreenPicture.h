#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/ui/Color.h"
#include "engine/ui/sdl/RenderToPng.h"

namespace engine::ui::testsupport {

// The current UI drawn offscreen by the software renderer, saved as PNG and read back as RGBA pixels.
// Header-only because every test folder builds its own executable.
class ScreenPicture {
public:
    ScreenPicture() = default;
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;
    ScreenPicture(ScreenPicture&& other) noexcept : surface(std::exchange(other.surface, nullptr)) {}
    ScreenPicture& operator=(ScreenPicture&& other) noexcept {
        std::swap(surface, other.surface);
        return *this;
    }
    ~ScreenPicture() { SDL_FreeSurface(surface); }

    // Renders to `png` and loads it back; a failure is reported to the running test and gives an empty
    // picture.
    static ScreenPicture Shoot(const std::filesystem::path& png, int width = 720, int height = 1280) {
        ScreenPicture picture;
        std::string error;
        if (!sdl::RenderToPng(png.string(), width, height, &error)) {
            ADD_FAILURE() << "rendering " << png << " failed: " << error;
            return picture;
        }
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        if (loaded == nullptr) {
            ADD_FAILURE() << "loading " << png << " failed: " << IMG_GetError();
            return picture;
        }
        picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (picture.surface == nullptr) {
            ADD_FAILURE() << "converting " << png << " failed: " << SDL_GetError();
        }
        return picture;
    }

    // Where every test program leaves its pictures: "screenshots" in the build folder (the one the run names,
    // else the one it was built in).
    static std::filesystem::path OutputFolder() {
        const char* binary = std::getenv("KX_BINARY_DIR");
        const std::filesystem::path folder =
            std::filesystem::path(binary ? binary : KX_TEST_BUILD_DIR) / "screenshots";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        return folder;
    }

    explicit operator bool() const { return surface != nullptr; }
    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    const SDL_Surface* Surface() const { return surface; }

    // The pixel under a world point of the UI camera (origin at the screen centre, y up).
    Color At(float x, float y) const {
        return AtPixel(static_cast<int>(Width() / 2 + x), static_cast<int>(Height() / 2 - y));
    }
    // The pixel at a screen position (origin top-left, y down).
    Color AtPixel(int px, int py) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

private:
    SDL_Surface* surface = nullptr;
};

}  // namespace engine::ui::testsupport
