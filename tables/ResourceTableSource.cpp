/*
 * Loads a table as a text asset, takes its bytes and unloads the asset again. ReadRoot converts
 * its path first and then takes the same route.
 */
#include "tables/ResourceTableSource.h"

#include "engine/Asset.h"
#include "engine/Resources.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/resources/ResourcePathUtil.h"

namespace kx {

std::optional<std::vector<uint8_t>> ResourceTableSource::Read(const std::string& path) {
    std::shared_ptr<engine::TextAsset> file = ResourceLoader::Load<engine::TextAsset>(path);
    if (!file) {
        return std::nullopt;
    }
    // A table file is read once: the loaded records are what stays.
    std::vector<uint8_t> bytes = file->GetBytes();
    // Unloaded only after the bytes are in their own vector, which is what the caller receives.
    engine::Resources::Unload(path);
    return bytes;
}

std::optional<std::vector<uint8_t>> ResourceTableSource::ReadRoot(const std::string& path) {
    return Read(ResourcePathUtil::ToResourcesPath(path));
}

}  // namespace kx
