#include "engine/ui/sdl/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

namespace engine::ui::sdl {
namespace {

// A name no other writer of the same picture uses, in this process or another one.
std::filesystem::path UniqueTempPath(const std::filesystem::path& file) {
    static std::atomic<unsigned> next{0};
    std::filesystem::path temp = file;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(next++) + ".tmp";
    return temp;
}

}  // namespace

bool WritePicture(const std::filesystem::path& file, int width, int height,
                  const std::function<void(SDL_Surface&)>& paint, std::string* error) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        *error = "cannot make the picture of " + file.string() + ": " + SDL_GetError();
        return false;
    }
    SDL_FillRect(surface, nullptr, 0);
    paint(*surface);
    // Written beside and renamed into place, so that a reader (another game or test sharing the folder)
    // sees the old picture or the new one whole, never one half written.
    const std::filesystem::path temp = UniqueTempPath(file);
    bool saved = IMG_SavePNG(surface, temp.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        *error = "cannot write " + file.string() + ": " + IMG_GetError();
    } else {
        std::error_code renamed;
        std::filesystem::rename(temp, file, renamed);
        saved = !renamed;
        if (!saved) {
            *error = "cannot write " + file.string() + ": " + renamed.message();
        }
    }
    if (!saved) {
        std::filesystem::remove(temp, ignored);
    }
    return saved;
}

}  // namespace engine::ui::sdl
