#include "boardview/art/IngameArt.h"

#include <SDL.h>

#include <map>

#include "boardview/art/GeneratedAtlasLoader.h"
#include "boardview/art/IngameArtCatalog.h"
#include "boardview/art/IngameArtPainter.h"
#include "engine/Resources.h"
#include "engine/ui/SpritePictures.h"
#include "engine/ui/sdl/PictureFile.h"
#include "foundation/resources/ResourceLoader.h"

namespace kx {
namespace {

constexpr int kColumns = 16;
// One pixel of empty space around every picture, so stretched sprites never bleed into each other.
constexpr int kStride = IngameArtCatalog::kPictureSize + 2;

std::map<std::string, std::shared_ptr<engine::ui::UIAtlas>, std::less<>>& Atlases() {
    static std::map<std::string, std::shared_ptr<engine::ui::UIAtlas>, std::less<>> atlases = [] {
        std::map<std::string, std::shared_ptr<engine::ui::UIAtlas>, std::less<>> made;
        for (const IngameArtAtlas& entry : IngameArtCatalog::Atlases()) {
            auto atlas = std::make_shared<engine::ui::UIAtlas>();
            atlas->SetTexturePath(entry.TexturePath);
            for (std::size_t i = 0; i < entry.Sprites.size(); ++i) {
                engine::ui::SpriteData sprite;
                sprite.name = entry.Sprites[i];
                sprite.x = static_cast<int>(i % kColumns) * kStride + 1;
                sprite.y = static_cast<int>(i / kColumns) * kStride + 1;
                sprite.width = IngameArtCatalog::kPictureSize;
                sprite.height = IngameArtCatalog::kPictureSize;
                atlas->AddSprite(sprite);
            }
            made[entry.Path] = atlas;
        }
        return made;
    }();
    return atlases;
}

}  // namespace

void IngameArt::Install() {
    auto loader = std::make_unique<GeneratedAtlasLoader>();
    for (const auto& [path, atlas] : Atlases()) {
        loader->Add(path, atlas);
        // Screens that show a board or item picture by its name alone find it too.
        engine::ui::SpritePictures::Add(atlas);
    }
    ResourceLoader::AddLoader(std::move(loader));
    // No atlas files ship, so the engine's own atlas kind serves the generated ones too: an atlas
    // request the resources-folder link passes to the engine is then a plain miss, not an unknown kind.
    engine::Resources::RegisterLoader<engine::ui::UIAtlas>(
        [](const std::string& path, const std::filesystem::path&) { return IngameArt::Find(path); });
}

std::shared_ptr<engine::ui::UIAtlas> IngameArt::Find(std::string_view path) {
    auto found = Atlases().find(path);
    return found == Atlases().end() ? nullptr : found->second;
}

bool IngameArt::DrawPictures(const std::filesystem::path& folder, std::string* error) {
    for (const IngameArtAtlas& entry : IngameArtCatalog::Atlases()) {
        const int rows = (static_cast<int>(entry.Sprites.size()) + kColumns - 1) / kColumns;
        const auto atlas = Find(entry.Path);
        const auto paint = [&atlas](SDL_Surface& surface) {
            for (const auto& [name, sprite] : atlas->GetSprites()) {
                IngameArtPainter::Paint(&surface, sprite.x, sprite.y, sprite.width, name);
            }
        };
        if (!engine::ui::sdl::WritePicture(folder / entry.TexturePath, kColumns * kStride, rows * kStride,
                                           paint, error)) {
            return false;
        }
    }
    engine::Resources::AddRoot(folder);
    return true;
}

}  // namespace kx
