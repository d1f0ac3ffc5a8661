/*
 * Keeps one program-wide list of shared atlases and searches it in the order they were added.
 */
#include "engine/ui/SpritePictures.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

std::vector<std::shared_ptr<const UIAtlas>>& Published() {
    static std::vector<std::shared_ptr<const UIAtlas>> atlases;
    return atlases;
}

}  // namespace

void SpritePictures::Add(std::shared_ptr<const UIAtlas> atlas) {
    auto& atlases = Published();
    // Null atlases are kept out here, so Find can dereference each entry unchecked.
    if (atlas && std::find(atlases.begin(), atlases.end(), atlas) == atlases.end()) {
        atlases.push_back(std::move(atlas));
    }
}

std::optional<SpritePictures::Found> SpritePictures::Find(std::string_view name) {
    const std::string key(name);
    for (const auto& atlas : Published()) {
        if (const SpriteData* sprite = atlas->GetSprite(key)) {
            // The atlas pointer doesn't own: it holds only while the list or another owner keeps
            // the atlas, so don't use it past Clear.
            return Found{atlas.get(), sprite};
        }
    }
    return std::nullopt;
}

void SpritePictures::Clear() {
    Published().clear();
}

}  // namespace engine::ui
