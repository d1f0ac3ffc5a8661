/*
 * Installs the screen art in every case, and draws the pictures only when there is a folder for
 * them.
 */
#include "app/ui/GameArtwork.h"

#include <string>

#include "engine/Log.h"
#include "ingameui/scene/IngameViews.h"
#include "uikit/art/ScreenArt.h"

namespace kx {

void GameArtwork::Prepare(const std::optional<std::filesystem::path>& pictureFolder) {
    art::ScreenArt::Install();
    if (!pictureFolder) {
        return;
    }
    std::string error;
    // The first failure skips the second drawing and only logs a warning.
    if (!art::ScreenArt::DrawPictures(*pictureFolder, &error) ||
        !IngameViews::DrawPictures(*pictureFolder, &error)) {
        engine::Log::Warning("the pictures are drawn as placeholders: " + error);
    }
}

}  // namespace kx
