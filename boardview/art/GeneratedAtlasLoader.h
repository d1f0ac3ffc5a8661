#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/UIAtlas.h"
#include "foundation/resources/ResourceLoaderBase.h"

namespace kx {

// A link of the resource loader chain that serves atlases made in memory, by their resources path.
class GeneratedAtlasLoader final : public ResourceLoaderBase {
public:
    GeneratedAtlasLoader() : ResourceLoaderBase(ResourceLoaderKind::Object) {}

    void Add(const std::string& path, std::shared_ptr<engine::ui::UIAtlas> atlas) { atlases_[path] = atlas; }
    void UnloadUnused() override {}
    const engine::Node* LoadTemplate(std::string_view) override { return nullptr; }
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view path, const AssetRequest& request) override;

private:
    std::map<std::string, std::shared_ptr<engine::ui::UIAtlas>, std::less<>> atlases_;
};

}  // namespace kx
